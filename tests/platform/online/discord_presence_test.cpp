/*
 * Stands in for Discord on a Unix socket in a temporary folder and checks what the presence client
 * sends, holds back and puts up with. Client and peer share one thread, so the order of calls
 * matters: a test speaks, polls the client, then listens. Neither side of the test's socket waits
 * for data, so a missing answer shows as an empty string and not as a hang.
 */
#include "platform/online/discord_presence.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <ctime>

#include "platform/files/json.h"
#include "support/mangler.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

using namespace std::chrono_literals;

std::string frame(std::uint32_t opcode, const std::string& payload) {
  // The length counts the payload alone, not the eight bytes of this header.
  const std::uint32_t header[] = {opcode, static_cast<std::uint32_t>(payload.size())};
  return std::string(reinterpret_cast<const char*>(header), sizeof header) + payload;
}

std::string readyFrame() { return frame(1, R"({"cmd":"DISPATCH","evt":"READY"})"); }

/// Plays Discord's side of the socket.
class DiscordPresenceTest : public testing::Test {
 protected:
  DiscordPresenceTest() {
    // The address starts zeroed, and the copy leaves out the last byte, so the path always ends in
    // a zero. The client is given only the folder and has to find the 3 itself.
    sockaddr_un address{AF_UNIX, {}};
    (temp.path() + "/discord-ipc-3").copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::listen(listener.get(), 1);
  }

  void connect(DiscordPresence& client) {
    ASSERT_TRUE(client.presence_connect("42"));
    // The kernel completes the connection while it waits in the backlog, which is why accepting
    // after the client's call works in one thread.
    peer = Descriptor(::accept(listener.get(), nullptr, nullptr));
    client.poll();
    ASSERT_EQ(heard(), frame(0, R"({"client_id":"42","v":1})"));
  }

  // Without MSG_NOSIGNAL, sending to a client that has hung up would kill the test.
  void say(const std::string& bytes) { ::send(peer.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

  std::string heard() {
    std::string bytes(4096, '\0');
    // An error, such as nothing waiting, gives -1 and becomes an empty string.
    bytes.resize(std::max<ssize_t>(0, ::recv(peer.get(), bytes.data(), bytes.size(), MSG_DONTWAIT)));
    return bytes;
  }

  Json nextActivity() {
    presence.poll();
    // Skips the header, and throws if fewer than eight bytes came.
    const Json command = parseJson(heard().substr(8)).value();
    EXPECT_EQ(command["cmd"], "SET_ACTIVITY");
    return command["args"]["activity"];
  }

  TempFolder temp;
  Descriptor listener{::socket(AF_UNIX, SOCK_STREAM, 0)};
  Descriptor peer;
  DiscordPresence presence{temp.path(), 0ms};
};

TEST_F(DiscordPresenceTest, SendsTheStatusOnceDiscordIsReadyAndThenOnlyWhenItChanges) {
  connect(presence);
  presence.presence_set_details("In Main Menu");
  presence.presence_set_large_image("icon_bigger", "Version 1");
  presence.presence_set_small_image("red", "Currently Red Color");
  presence.presence_set_timestamps(0, std::nullopt);
  // Polls before each byte, so the client sees the frame in pieces and has not yet read the last
  // byte when the loop ends. That is why nothing may have been sent.
  for (const char byte : readyFrame()) {
    presence.poll();
    say({byte});
  }
  EXPECT_EQ(heard(), "");

  Json activity = nextActivity();
  EXPECT_EQ(activity["details"], "In Main Menu");
  EXPECT_EQ(activity["assets"]["small_text"], "Currently Red Color");
  EXPECT_NEAR(activity["timestamps"]["start"].get<double>(), static_cast<double>(std::time(nullptr)), 60);
  presence.poll();
  // A second poll without a change sends nothing.
  EXPECT_EQ(heard(), "");

  // The ő takes two bytes, making 129 in all. It has to go as a whole, for half of it would be
  // broken UTF-8.
  presence.presence_set_details(std::string(127, 'a') + "ő");
  // Empty texts take the small image out of the status instead of sending it empty.
  presence.presence_set_small_image("", "");
  presence.presence_set_timestamps(std::nullopt, std::nullopt);
  EXPECT_EQ(nextActivity(), (Json{{"details", std::string(127, 'a')},
                                  {"assets", {{"large_image", "icon_bigger"}, {"large_text", "Version 1"}}}}));
}

TEST_F(DiscordPresenceTest, HoldsBackQuickChangesButAnswersPings) {
  // With an hour between updates, the second change cannot fall due during the test.
  DiscordPresence paced(temp.path(), 1h);
  connect(paced);
  say(readyFrame());
  paced.presence_set_details("first");
  paced.poll();
  EXPECT_NE(heard(), "");
  paced.presence_set_details("second");
  say(frame(3, "{}"));
  paced.poll();
  // The answer to the ping is all that arrives, so "second" is still held back.
  EXPECT_EQ(heard(), frame(4, "{}"));
}

TEST_F(DiscordPresenceTest, DoesNotConnectWithoutAnIdOrAPeer) {
  EXPECT_FALSE(presence.presence_connect(""));
  // The socket's file stays in the folder, but nobody answers there any more.
  listener.close();
  EXPECT_FALSE(presence.presence_connect("42"));
  presence.presence_set_details("alone");
  presence.poll();
}

TEST_F(DiscordPresenceTest, DropsAPeerThatClosesStopsListeningOrTalksNonsense) {
  // In turn a closing frame, a header whose length is 4294967295, and a proper greeting from a
  // peer that then stops reading.
  for (const std::string& lastWords : {frame(2, "{}"), std::string(8, '\xFF'), readyFrame()}) {
    connect(presence);
    presence.presence_set_details("unheard");
    say(lastWords);
    // The greeting makes the client send its status, and that send is what has to fail.
    if (lastWords == readyFrame()) ::shutdown(peer.get(), SHUT_RD);
    presence.poll();
    EXPECT_FALSE(presence.connected());
  }
  connect(presence);
  peer.close();
  presence.poll();
  EXPECT_FALSE(presence.connected());
}

TEST_F(DiscordPresenceTest, NeverWaitsForAPeerThatDoesNotRead) {
  connect(presence);
  // The answers to the pings are never read, so the socket fills up; the client has to drop the
  // peer then, not block. The limit of 1000 ends the loop if it does neither.
  for (int i = 0; i < 1000 && presence.connected(); ++i) {
    say(frame(3, std::string(8000, ' ')));
    presence.poll();
  }
  EXPECT_FALSE(presence.connected());
}

TEST_F(DiscordPresenceTest, SurvivesMangledFrames) {
  Mangler mangle;
  for (int i = 0; i < 500; ++i) {
    // A new client each round, since a damaged frame may have ended the last connection.
    DiscordPresence client(temp.path(), 0ms);
    connect(client);
    client.presence_set_details(mangle("Playing a Workshop Level - Küldj"));
    say(mangle(readyFrame() + frame(3, "{}") + readyFrame()));
    client.poll();
  }
}

}  // namespace
}  // namespace zephlin
