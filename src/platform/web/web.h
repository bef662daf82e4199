#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace holdout {

/// The outcome of a request, filled in by `Web::poll`.
struct WebReply {
    bool done = false;
    std::string error;  ///< Empty for a good reply.
};

/// Fetches http, https and file addresses without ever blocking a frame. A file is only looked at: it answers
/// well if it is a regular file no larger than a page.
class Web {
public:
    explicit Web(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~Web();

    /// Starts a request. It is abandoned when the caller lets go of the reply.
    std::shared_ptr<const WebReply> fetch(const std::string& url);

    /// Moves the requests under way along; free when there are none.
    void poll();
    /// Blocks until none is under way, for runs that must not depend on the network's timing.
    void finishAll();

private:
    class Transfers;

    std::chrono::milliseconds timeout_;
    std::unique_ptr<Transfers> transfers_;
    /// Files are answered at the next poll, as any reply is.
    std::vector<std::pair<std::weak_ptr<WebReply>, std::string>> filesRead_;
};

/// The page that the connectivity check asks for. Components reach it as a service.
struct ProbeAddress {
    std::string url;
};

}  // namespace holdout
