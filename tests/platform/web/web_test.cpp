/*
 * Fetches pages from a loopback server and from local files, and checks which replies carry an
 * error and that waiting for one does not block. LoopbackServer plays a refusing, a silent or an
 * answering host, depending on what is called after it is built. errorOf runs a single fetch to
 * its end and returns its error, empty on success.
 */
#include "platform/web/web.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "support/temporary_folder.h"

namespace holdout {
namespace {

using testing::HasSubstr;

/// A port on the loopback interface. It refuses connections until it is told to listen.
class LoopbackServer {
public:
    LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // The address leaves the port at 0, so the system picks a free one, and getsockname reads
        // back which. The url can only be built after that.
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~LoopbackServer() {
        // The shutdown wakes a thread still blocked in accept, which join would otherwise wait for
        // without end. The socket is closed last, when the thread no longer uses it.
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    // The system completes connections for a listening socket without an accept, so a client
    // connects and then waits for an answer.
    void listenSilently() const { listen(socket_, 1); }

    void answerOnce(const std::string& head) {
        // Listening starts before the thread does, so a client cannot be refused by arriving
        // early.
        listenSilently();
        thread_ = std::thread([this, reply = "HTTP/1.1 " + head + "\r\nContent-Length: 2\r\n\r\nhi"] {
            const int client = accept(socket_, nullptr, nullptr);
            std::array<char, 1024> request{};
            recv(client, request.data(), request.size(), 0);
            // Without MSG_NOSIGNAL, a client that has already hung up would raise SIGPIPE and end
            // the test process.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

private:
    int socket_;
    std::string url_;
    std::thread thread_;
};

std::string errorOf(const std::string& url) {
    Web web;
    const auto reply = web.fetch(url);
    web.finishAll();
    EXPECT_TRUE(reply->done);
    return reply->error;
}

std::string errorOfAnswer(const std::string& head) {
    LoopbackServer server;
    server.answerOnce(head);
    return errorOf(server.url());
}

TEST(Web, OnlyAGoodReplyHasNoError) {
    EXPECT_EQ(errorOfAnswer("200 OK"), "");
    EXPECT_THAT(errorOfAnswer("404 Not Found"), HasSubstr("404"));
    // The temporary server lives until the fetch has returned; its port stays bound but does not
    // listen, so the connection is refused.
    EXPECT_NE(errorOf(LoopbackServer().url()), "");
    EXPECT_NE(errorOf("file:///no/such/page"), "");
}

TEST(Web, OnlyARegularFileOfAPagesSizeAnswersAndNeverByARedirect) {
    const TemporaryFolder folder;
    const std::filesystem::path page = folder.path() / "page 1.html";
    std::ofstream(page) << "<p>hi</p>";
    const std::filesystem::path huge = folder.path() / "huge.html";
    std::ofstream(huge) << "";
    std::filesystem::resize_file(huge, std::size_t{2} << 20);
    const std::filesystem::path pipe = folder.path() / "pipe";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and here
    // nobody does.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    EXPECT_EQ(errorOf("file://" + folder.path().string() + "/page%201.html"), "");
    EXPECT_EQ(errorOf("file://localhost" + folder.path().string() + "/page%201.html"), "");
    // Each of these once held up the frame for ever, or read until memory ran out.
    for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/urandom"), pipe.string(),
                                    folder.path().string(), huge.string(), std::string("/no/such/page")}) {
        EXPECT_THAT(errorOf("file://" + path), HasSubstr(path));
    }
    // The head carries a second header line, which turns the answer into a redirect from http to a
    // file.
    EXPECT_THAT(errorOfAnswer("302 Found\r\nLocation: file://" + huge.string()), HasSubstr("protocol"));
}

TEST(Web, ASilentServerBlocksNoFrameAndTimesOut) {
    LoopbackServer server;
    server.listenSilently();
    Web web(std::chrono::seconds(1));
    const auto reply = web.fetch(server.url());
    // One poll has to return while the server is still silent; finishAll then waits out the limit
    // of one second.
    web.poll();
    EXPECT_FALSE(reply->done);

    web.finishAll();
    EXPECT_THAT(reply->error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace holdout
