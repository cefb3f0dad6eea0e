#include "engine/platform/Web.h"

#include "engine/core/Static.h"
#include "engine/platform/Device.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>

namespace engine::web {
namespace {

constexpr long kMaxRedirects = 3;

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

std::string Describe(CURLcode result, long status) {
    if (result == CURLE_WRITE_ERROR) return "the answer is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
}

/// The requests under way. It is made for the first one, since most launches never ask for anything.
class Client {
public:
    Client() : multi_(curl_multi_init()) {}
    Client(const Client&) = delete;
    ~Client() {
        for (Transfer& transfer : transfers_) Release(transfer);
        curl_multi_cleanup(multi_);
    }

    void Start(Request request, Callback<const Response&> done) {
        Transfer& transfer = transfers_.emplace_back(Transfer{std::move(request), std::move(done)});
        if (device->isOnline) transfer.handle = curl_easy_init();
        if (!transfer.handle) {
            transfer.response.error = "there is no connection";
            return;
        }
        const auto set = [&](CURLoption option, auto value) {
            curl_easy_setopt(transfer.handle, option, value);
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
        curl_multi_add_handle(multi_, transfer.handle);
    }

    void Poll() {
        if (transfers_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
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
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = int(status);
        transfer.response.error = Describe(result, status);
        Release(transfer);
    }

    void Release(Transfer& transfer) {
        if (!transfer.handle) return;
        curl_multi_remove_handle(multi_, transfer.handle);
        curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
    }

    CURLM* multi_;
    std::list<Transfer> transfers_;
};

Static<std::unique_ptr<Client>> client;

} // namespace

void Get(Request request, Callback<const Response&> done) {
    if (!*client) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        client = std::make_unique<Client>();
    }
    (*client)->Start(std::move(request), std::move(done));
}

void Poll() {
    if (*client) (*client)->Poll();
}

} // namespace engine::web
