/*
 * Listens on the loopback address and, if given an answer, serves callers one after another on its
 * own thread until it is destroyed.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(std::optional<Answer> answer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The port was left at 0, so the system picks a free one, and getsockname reads it back.
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(address.sin_port);
    if (answer) thread_ = std::jthread([this, answer] { Serve(*answer); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop. The thread is joined
    // before the socket is closed, so it never uses a closed descriptor.
    shutdown(socket_, SHUT_RDWR);
    thread_ = {};
    close(socket_);
}

void LoopbackServer::Serve(const Answer& answer) const {
    const std::string text =
        fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", answer.status,
                    answer.body.size(), answer.headers, answer.body);
    for (int caller; (caller = accept(socket_, nullptr, nullptr)) >= 0; close(caller)) {
        char request[4096];
        if (recv(caller, request, sizeof request, 0) > 0)
            send(caller, text.data(), text.size(), MSG_NOSIGNAL);
    }
}
