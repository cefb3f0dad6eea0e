#pragma once

#include <optional>
#include <string>
#include <thread>

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        /// Whole lines, each ending in "\r\n".
        std::string headers;
    };

    /// Without an answer it leaves every caller waiting.
    explicit LoopbackServer(std::optional<Answer> answer);
    ~LoopbackServer();

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Serve(const Answer& answer) const;

    int socket_, port_;
    std::jthread thread_;
};
