/*
 * Runs CurlWeb against a small server on the loopback interface and checks what status and body
 * come back. exchange plays one whole request in a fixed order: web_get starts it, the test
 * accepts, reads and answers it, closes the connection, and then polls until the reply is there.
 * The other tests leave out the server's part, to see a request time out or fail.
 */
#include "platform/desktop/curl_web.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <thread>

#include "platform/files/descriptor.h"
#include "support/mangler.h"

namespace zephlin {
namespace {

using namespace std::chrono_literals;

constexpr char kSuccess[] = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

WebDate today() { return {2024, 2, 29}; }

// Polls for at least 20 seconds, then notes a failure and returns an empty reply. Only the first
// reply of a poll is handed on, so one request should be due at a time.
WebReply awaitReply(Web& web) {
  for (int tries = 0; tries < 20'000; ++tries) {
    if (const auto replies = web.poll(); !replies.empty()) return replies.front();
    std::this_thread::sleep_for(1ms);
  }
  ADD_FAILURE() << "no reply";
  return {};
}

/// Plays a server on the loopback interface. It runs on the test's thread, which a blocking `web_get` would starve.
class CurlWebTest : public testing::Test {
 protected:
  // no_proxy keeps a proxy set on the machine out of the way. Port 0 lets the system pick a free
  // port, and getsockname reads it back for the address.
  CurlWebTest() {
    ::setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ::listen(listener.get(), 4);
    ::getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/count?appid=1";
  }

  WebReply exchange(const std::string& response) {
    const WebRequest id = web.web_get(url);
    Descriptor client(::accept(listener.get(), nullptr, nullptr));
    std::string request(4096, '\0');
    ::recv(client.get(), request.data(), request.size(), 0);
    EXPECT_TRUE(request.starts_with("GET /count?appid=1 "));
    ::send(client.get(), response.data(), response.size(), MSG_NOSIGNAL);
    // Closing marks the end of an answer that gives no length.
    client.close();
    const WebReply reply = awaitReply(web);
    EXPECT_EQ(reply.id, id);
    return reply;
  }

  Descriptor listener{::socket(AF_INET, SOCK_STREAM, 0)};
  std::string url;
  // The limit of 100 bytes is what makes the body of 101 below fail.
  CurlWeb web{today, {.bodyBytes = 100}};
};

TEST_F(CurlWebTest, OnlyAWholeSuccessfulAnswerHasStatusZero) {
  const WebReply reply = exchange(kSuccess);
  EXPECT_EQ(reply.status, 0);
  EXPECT_EQ(reply.body, "hello");
  EXPECT_EQ(exchange("HTTP/1.1 404 Not Found\r\n\r\n").status, 404);
  // In turn: nothing, no HTTP, 3 bytes of a promised 50, one byte over the limit, and a redirect
  // to a local file.
  for (const std::string& response :
       std::vector<std::string>{"", "nonsense", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut",
                                "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'),
                                "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
    EXPECT_EQ(exchange(response).status, WebReply::kFailed) << response;
  }
}

TEST_F(CurlWebTest, ASilentServerTimesOutAndAMissingOneFails) {
  CurlWeb impatient(today, {.timeout = 50ms});
  // Nobody accepts the connection, so no answer comes and the 50 ms run out.
  impatient.web_get(url);
  EXPECT_EQ(awaitReply(impatient).status, WebReply::kFailed);
  listener.close();
  for (const std::string& address : {url, std::string("file:///etc/passwd")}) {
    web.web_get(address);
    EXPECT_EQ(awaitReply(web).status, WebReply::kFailed) << address;
  }
}

TEST_F(CurlWebTest, AnswersAnAddressWithoutAHostItselfWhileAnotherHangs) {
  web.web_get(url);
  web.web_get("/api/Time/current/zone?timeZone=Europe/Amsterdam");
  // A single poll with no waiting must already hold this reply, dated by today, while the first
  // request is still open.
  EXPECT_EQ(web.poll().at(0).body, R"({"year":2024,"month":2,"day":29})");
}

TEST_F(CurlWebTest, EveryMangledAnswerEndsItsRequest) {
  Mangler mangle;
  // What the reply says is left open; exchange only demands that one comes, with the right id.
  for (int i = 0; i < 100; ++i) exchange(mangle(kSuccess));
}

}  // namespace
}  // namespace zephlin
