#pragma once

#include "engine/core/Event.h"

namespace engine::web {

struct Request {
    std::string url;
    float timeoutSeconds = 5;
    /// A longer answer fails the request.
    std::size_t maxBytes = 64 * 1024;
};

struct Response {
    /// Empty when the server answered with success.
    std::string error;
    int status = 0;
    std::string body;

    bool Ok() const { return error.empty(); }
};

/// Fetches over HTTP or HTTPS without ever blocking a frame; `done` runs in a later one.
void Get(Request request, Callback<const Response&> done);

/// The runtime's step: moves the requests along and answers those that are over.
void Poll();

} // namespace engine::web
