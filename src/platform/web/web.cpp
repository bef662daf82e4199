/*
 * Checks whether web pages and local files can be had, and reports it through shared replies
 * without keeping any page's content. `fetch` sends a `file:` address to a direct file check and
 * hands other addresses to libcurl. Results are written by `poll`, which has to be called
 * repeatedly, or by `finishAll`, which blocks until nothing is under way. Replies are held weakly,
 * so a caller must keep the one it was given; dropping it abandons the request.
 */
#include "platform/web/web.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/waitless_file.h"

namespace holdout {
namespace {

constexpr long mostRedirects = 5;
constexpr int longestSleep = 100;                    // Milliseconds.
constexpr std::uintmax_t largestFilePage = 1 << 20;  // Bytes.

// libcurl takes any other return value than the full byte count as a failed write and ends the
// transfer.
std::size_t discardBody(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

// An empty string means success: status 204 gives one, status 404 gives a message.
std::string errorOf(CURL* request, CURLcode result) {
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;  // Stays 0 for a file.
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    return status >= 400 ? fmt::format("the server answered with status {}", status) : "";
}

/// The path of a `file:` address, or nothing for any other address.
std::optional<std::string> filePathOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* scheme = nullptr;
    // The flag lets addresses with schemes unknown to libcurl be parsed too. One that cannot be
    // parsed is treated as no file, and its error then comes from the transfer.
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const bool isFile = std::string_view(scheme) == "file";
    curl_free(scheme);
    char* path = nullptr;
    if (!isFile || curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE) != CURLUE_OK) {
        // A `file:` address whose path cannot be decoded still counts as a file, with an empty
        // path, and so is not passed to the transfers.
        return isFile ? std::optional<std::string>("") : std::nullopt;
    }
    std::string decoded = path;
    curl_free(path);
    return decoded;
}

/// Whether a file can stand for a page. Only a regular file of bounded size can: reading a device, a pipe or
/// a folder could hold up the frame for ever.
std::string errorOfFile(const std::string& path) {
    const WaitlessFile file(path);
    if (!file.isOpen()) return fmt::format("cannot open the file {}", path);
    const std::optional<std::uintmax_t> size = file.regularSize();
    if (!size) return fmt::format("{} is not a regular file", path);
    // Exactly 1048576 bytes still passes.
    if (*size > largestFilePage)
        return fmt::format("{} is larger than a page may be ({} bytes)", path, largestFilePage);
    return "";
}

}  // namespace

/// The requests under way, on libcurl's multi interface.
class Web::Transfers {
public:
    Transfers() : multi_(curl_multi_init(), curl_multi_cleanup) {}

    bool isEmpty() const { return transfers_.empty(); }

    void add(const std::string& url, std::chrono::milliseconds timeout, std::weak_ptr<WebReply> reply) {
        CURL* request = curl_easy_init();
        transfers_.push_back({{request, Remover{multi_.get()}}, std::move(reply)});
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same schemes, so a page cannot lead on to a `file:` address.
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
        // Covers the whole transfer, redirects included. libcurl reads 0 as no limit.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, discardBody);
        // Without it, giving up waits for a slow name lookup.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        // This only queues the request; `advance` moves it along.
        curl_multi_add_handle(multi_.get(), request);
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            const auto transfer = std::ranges::find(transfers_, message->easy_handle,
                                                    [](const Transfer& each) { return each.request.get(); });
            // Emptying the stored reference marks the transfer as finished for the clean-up below.
            if (const auto reply = std::exchange(transfer->reply, {}).lock()) {
                *reply = {.done = true, .error = errorOf(message->easy_handle, message->data.result)};
            }
        }
        // Removes finished transfers and those whose caller has let go of the reply. It waits
        // until the loop is over because a message does not outlive the removal of its handle.
        std::erase_if(transfers_, [](const Transfer& each) { return each.reply.expired(); });
    }

    // Returns early when a transfer has something to do.
    void sleepUntilActivity() { curl_multi_poll(multi_.get(), nullptr, 0, longestSleep, nullptr); }

private:
    struct Remover {
        CURLM* multi;

        void operator()(CURL* request) const {
            // A handle must leave the multi handle before it is cleaned up.
            curl_multi_remove_handle(multi, request);
            curl_easy_cleanup(request);
        }
    };

    struct Transfer {
        std::unique_ptr<CURL, Remover> request;
        std::weak_ptr<WebReply> reply;
    };

    // Declared before `transfers_` and so destroyed after it, as each `Remover` still needs the
    // multi handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
    std::vector<Transfer> transfers_;
};

Web::Web(std::chrono::milliseconds timeout) : timeout_(timeout), transfers_(std::make_unique<Transfers>()) {}

// Defined here because destroying `transfers_` needs the complete `Transfers` type.
Web::~Web() = default;

std::shared_ptr<const WebReply> Web::fetch(const std::string& url) {
    auto reply = std::make_shared<WebReply>();
    if (const std::optional<std::string> path = filePathOf(url)) {
        // The file is checked at once, but its result waits for the next `poll`, so a reply is
        // never done when `fetch` returns it.
        filesRead_.emplace_back(reply, errorOfFile(*path));
    } else {
        transfers_->add(url, timeout_, reply);
    }
    return reply;
}

void Web::poll() {
    for (auto& [reply, error] : std::exchange(filesRead_, {})) {
        if (const auto waiting = reply.lock()) *waiting = {.done = true, .error = std::move(error)};
    }
    if (!transfers_->isEmpty()) transfers_->advance();
}

void Web::finishAll() {
    // The first `poll` runs even with no transfers, so that waiting file results are delivered
    // too.
    for (poll(); !transfers_->isEmpty(); poll()) transfers_->sleepUntilActivity();
}

}  // namespace holdout
