/*
 * Fetches from small servers on this machine and checks redirects, failures, limits and the late
 * loading of the HTTP library. Fetch turns the callback of web::Get into a plain return value by
 * stepping the engine until the answer arrives.
 */
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <dlfcn.h>

namespace {

using Answer = LoopbackServer::Answer;

class WebTest : public EngineTest {
protected:
    web::Response Fetch(web::Request request) {
        std::optional<web::Response> response;
        web::Get(std::move(request), {PersistentOwner(), [&](const web::Response& got) { response = got; }});
        // The answer must come from a later Step, never from inside Get, so that callers can
        // finish their own work first.
        EXPECT_FALSE(response) << "answered within the call";
        while (!response) {
            Step();
            // Steps do not wait for the network, so the pause gives the request real time to
            // proceed.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *response;
    }
};

TEST_F(WebTest, FollowsARedirectToTheAnswer) {
    const LoopbackServer server(Answer{.body = "hello"});
    const LoopbackServer signpost(Answer{.status = 302, .headers = "Location: " + server.Url() + "\r\n"});
    const web::Response response = Fetch({.url = signpost.Url(), .timeoutSeconds = 60});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "hello");
}

TEST_F(WebTest, FailsOnErrorsFloodsSilenceAndOtherProtocols) {
    // A file that exists, so reading it by mistake would show in the body. It is asked for
    // directly and through a redirect from HTTP.
    const std::string file = "file://" SOURCE_DIR "/CMakeLists.txt";
    const LoopbackServer broken(Answer{.status = 500}), flood(Answer{.body = std::string(2000, 'x')}),
        silent(std::nullopt), trap(Answer{.status = 302, .headers = "Location: " + file + "\r\n"});

    EXPECT_EQ(Fetch({.url = broken.Url(), .timeoutSeconds = 60}).error, "HTTP status 500");
    EXPECT_EQ(Fetch({.url = flood.Url(), .timeoutSeconds = 60, .maxBytes = 1000}).error,
              "the answer is too long");
    EXPECT_FALSE(Fetch({.url = silent.Url(), .timeoutSeconds = 0.05f}).Ok());
    for (const std::string& url : {file, trap.Url(), std::string()}) {
        const web::Response response = Fetch({.url = url});
        EXPECT_FALSE(response.Ok()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(WebTest, LoadsTheHttpLibraryOnlyForTheFirstRequest) {
    const auto loaded = [] {
        // RTLD_NOLOAD returns a handle only if the library is already in the process. That handle
        // adds a reference, which dlclose gives back.
        void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
        if (library) dlclose(library);
        return library != nullptr;
    };
    // Needs a process in which nothing has been fetched yet.
    EXPECT_FALSE(loaded()) << "a launch that asks for nothing carries the library and its TLS stack";
    const LoopbackServer server(Answer{.body = "hello"});
    EXPECT_EQ(Fetch({.url = server.Url(), .timeoutSeconds = 60}).body, "hello");
    EXPECT_TRUE(loaded());
}

} // namespace
