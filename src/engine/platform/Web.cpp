#include "engine/platform/Web.h"

#include "engine/core/Static.h"
#include "engine/platform/Device.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <list>

namespace engine::web {
namespace {

constexpr long kMaxRedirects = 3;

/// The functions of the HTTP library that the client calls, each named without its "curl_".
// clang-format off
#define CURL_FUNCTIONS(each) \
    each(global_init) each(easy_init) each(easy_setopt) each(easy_getinfo) each(easy_strerror) \
    each(easy_cleanup) each(multi_init) each(multi_add_handle) each(multi_perform) each(multi_info_read) \
    each(multi_remove_handle) each(multi_cleanup)
// clang-format on

/// The HTTP library, opened by the first request: most launches ask for nothing, and with its TLS
/// libraries it would keep some 5 MB of a small game's memory for nothing.
struct Curl {
#define DECLARE(name) decltype(&curl_##name) name;
    CURL_FUNCTIONS(DECLARE)
#undef DECLARE

    /// Null, with `error` saying why, when the library is missing. It stays loaded until the game ends.
    static const Curl* Open(std::string& error) {
        static std::string failure;
        static const std::optional<Curl> curl = []() -> std::optional<Curl> {
            void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                failure = fmt::format("cannot load the HTTP library: {}", dlerror());
                return std::nullopt;
            }
            Curl loaded{};
            bool found = true;
            const auto bind = [&](auto& function, const char* name) {
                function =
                    reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                if (!function) failure = fmt::format("the HTTP library has no {}", name);
                found = found && function;
            };
#define BIND(name) bind(loaded.name, "curl_" #name);
            CURL_FUNCTIONS(BIND)
#undef BIND
            if (!found || loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                if (found) failure = "the HTTP library did not start";
                return std::nullopt;
            }
            return loaded;
        }();
        error = failure;
        return curl ? &*curl : nullptr;
    }
};

struct Transfer {
    Request request;
    Callback<const Response&> done;
    Response response;
    /// Null once the transfer is over.
    CURL* handle = nullptr;
};

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.response.body.size() + count > transfer.request.maxBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

std::string Describe(const Curl& curl, CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) return "the answer is too long";
    if (result != CURLE_OK) return curl.easy_strerror(result);
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

/// The requests under way. It is made for the first one, since most launches never ask for anything.
class Client {
public:
    Client() : curl_(Curl::Open(unavailable_)), multi_(curl_ ? curl_->multi_init() : nullptr) {}
    Client(const Client&) = delete;
    ~Client() {
        for (Transfer& transfer : transfers_) Release(transfer);
        if (multi_) curl_->multi_cleanup(multi_);
    }

    void Start(Request request, Callback<const Response&> done) {
        Transfer& transfer = transfers_.emplace_back(Transfer{std::move(request), std::move(done)});
        if (device->isOnline && multi_) transfer.handle = curl_->easy_init();
        if (!transfer.handle) {
            transfer.response.error =
                device->isOnline && !unavailable_.empty() ? unavailable_ : "there is no connection";
            return;
        }
        const auto set = [&](CURLoption option, auto value) {
            curl_->easy_setopt(transfer.handle, option, value);
        };
        set(CURLOPT_URL, transfer.request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT_MS, long(std::max(1, RoundToInt(transfer.request.timeoutSeconds * 1000.0))));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // never wait for a name lookup that has timed out
        set(CURLOPT_WRITEFUNCTION, Receive);
        set(CURLOPT_WRITEDATA, &transfer);
        curl_->multi_add_handle(multi_, transfer.handle);
    }

    void Poll() {
        if (transfers_.empty()) return;
        int count = 0;
        if (multi_) curl_->multi_perform(multi_, &count);
        while (const CURLMsg* message = multi_ ? curl_->multi_info_read(multi_, &count) : nullptr)
            Finish(*std::ranges::find(transfers_, message->easy_handle, &Transfer::handle),
                   message->data.result);

        // Answers go out last, because they may start new requests.
        std::vector<Transfer> over;
        for (Transfer& transfer : transfers_)
            if (!transfer.handle) over.push_back(std::move(transfer));
        transfers_.remove_if([](const Transfer& transfer) { return !transfer.handle; });
        for (const Transfer& transfer : over) transfer.done(transfer.response);
    }

private:
    void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_->easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = int(status);
        transfer.response.error = Describe(*curl_, result, status);
        Release(transfer);
    }

    void Release(Transfer& transfer) {
        if (!transfer.handle) return;
        curl_->multi_remove_handle(multi_, transfer.handle);
        curl_->easy_cleanup(std::exchange(transfer.handle, nullptr));
    }

    std::string unavailable_;
    const Curl* curl_;
    /// Null when the library could not be loaded: every request then fails with `unavailable_`.
    CURLM* multi_;
    std::list<Transfer> transfers_;
};

Static<std::unique_ptr<Client>> client;

} // namespace

void Get(Request request, Callback<const Response&> done) {
    if (!*client) client = std::make_unique<Client>();
    (*client)->Start(std::move(request), std::move(done));
}

void Poll() {
    if (*client) (*client)->Poll();
}

} // namespace engine::web
