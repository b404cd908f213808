/*
 * Keeps a non-blocking local socket to Discord and reports the player's status over it as framed
 * JSON. Connecting only queues the handshake; each poll then reads once, handles the complete
 * frames, queues the status if it is due, and writes what the socket will take. Both buffers, the
 * ready flag and the last status sent live in `link_`, which is reset as a whole on failure, so
 * nothing of a broken connection reaches the next one.
 */
#include "platform/online/discord_presence.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/files/json.h"
#include "platform/graphics/utf8.h"

// A frame is its opcode and its payload's length, each 32 bits and little-endian, then the payload as JSON.

namespace zephlin {
namespace {

constexpr int kSocketNames = 10;
constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kHeaderBytes = 2 * kWordBytes;
// Checked as soon as a header is in, so a bad length cannot keep `incoming` growing while the rest
// is awaited.
constexpr std::size_t kLargestPayload = 1 << 16;
constexpr std::size_t kLargestBacklog = 1 << 18;
/// Discord refuses a whole status if one text is shorter or longer than this.
constexpr std::size_t kShortestText = 2;
constexpr std::size_t kLongestText = 128;

// An empty variable is passed over like an unset one, since it would put the socket path at the
// root, as "/discord-ipc-0".
std::string runtimeFolder() {
  for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
    if (const char* folder = std::getenv(variable); folder && *folder) return folder;
  }
  return "/tmp";
}

Descriptor connectTo(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must be shorter than the array: the zeroed byte left after it ends the string.
  if (path.size() >= sizeof address.sun_path) return {};
  path.copy(address.sun_path, path.size());
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket || ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
  return socket;
}

// Reads `errno`, so call it straight after the failed call, before anything else can change it.
bool worthRetrying() { return errno == EAGAIN || errno == EINTR; }

std::uint32_t readWord(std::string_view bytes) {
  std::uint32_t word = 0;
  // The cast to unsigned char keeps bytes from 0x80 up from turning negative and setting the
  // higher bits. The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300.
  for (std::size_t i = 0; i < kWordBytes; ++i) word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return word;
}

void appendWord(std::string& bytes, std::uint32_t word) {
  for (std::size_t i = 0; i < kWordBytes; ++i) bytes += static_cast<char>(word >> (8 * i));
}

void putText(Json& object, const char* key, std::string_view text) {
  // A cut must not split a character. If a two-byte character fills bytes 127 and 128 of a longer
  // text, a length of 128 would end inside it, so the loop steps back to 127.
  std::size_t length = std::min(text.size(), kLongestText);
  while (length > 0 && length < text.size() && !startsCharacter(text[length])) --length;
  if (length >= kShortestText) object[key] = text.substr(0, length);
}

Json activityOf(const PresenceStatus& status) {
  Json activity = Json::object();
  putText(activity, "details", status.details);
  // Stays null until `putText` stores a first text, so a status without images sends no "assets"
  // at all.
  Json assets;
  putText(assets, "large_image", status.largeImage);
  putText(assets, "large_text", status.largeText);
  putText(assets, "small_image", status.smallImage);
  putText(assets, "small_text", status.smallText);
  if (!assets.is_null()) activity["assets"] = assets;
  if (status.start) activity["timestamps"]["start"] = *status.start;
  if (status.end) activity["timestamps"]["end"] = *status.end;
  return activity;
}

}  // namespace

DiscordPresence::DiscordPresence() : DiscordPresence(runtimeFolder(), kUpdateInterval) {}

DiscordPresence::DiscordPresence(std::string socketFolder, std::chrono::milliseconds updateInterval)
    : socketFolder_(std::move(socketFolder)), updateInterval_(updateInterval) {}

bool DiscordPresence::presence_connect(std::string_view applicationId) {
  if (applicationId.empty()) return false;
  // An open connection is kept as it is, and a different `applicationId` has no effect on it.
  if (connected()) return true;
  // Tries "discord-ipc-0" to "discord-ipc-9" and keeps the first that accepts.
  for (int number = 0; number < kSocketNames && !connected(); ++number) {
    link_.socket = connectTo(socketFolder_ + "/discord-ipc-" + std::to_string(number));
  }
  if (connected()) queue(Opcode::handshake, jsonText({{"v", 1}, {"client_id", applicationId}}));
  return connected();
}

std::int64_t DiscordPresence::now() const { return std::time(nullptr); }

void DiscordPresence::poll() {
  if (!connected()) return;
  // Frames come before the status, so a READY read in this poll lets the status go out in the same
  // poll.
  const bool alive = receive() && handleFrames();
  if (alive) queueStatus();
  if (!alive || !send()) link_ = {};
}

// One read a frame, so that a peer that never stops talking cannot hold the game up.
bool DiscordPresence::receive() {
  char block[1 << 14];
  const ssize_t count = ::recv(link_.socket.get(), block, sizeof block, 0);
  if (count > 0) link_.incoming.append(block, static_cast<std::size_t>(count));
  // A count of 0 means the other side has closed. Having nothing to read is normal and keeps the
  // connection.
  return count > 0 || (count < 0 && worthRetrying());
}

bool DiscordPresence::handleFrames() {
  // A view into `incoming`, which must not change during the loop; `handle` appends only to
  // `outgoing`.
  std::string_view rest = link_.incoming;
  while (rest.size() >= kHeaderBytes) {
    const std::size_t length = readWord(rest.substr(kWordBytes));
    if (length > kLargestPayload) return false;
    if (rest.size() < kHeaderBytes + length) break;
    if (!handle(static_cast<Opcode>(readWord(rest)), rest.substr(kHeaderBytes, length))) return false;
    rest.remove_prefix(kHeaderBytes + length);
  }
  // Keeps the unfinished frame for the next poll. With 30 bytes in and a first payload of 10, 18
  // are used up and 12 stay.
  link_.incoming.erase(0, link_.incoming.size() - rest.size());
  return true;
}

// Any opcode but message, ping and pong ends the connection, close included. A message that is not
// valid JSON merely leaves `ready` unset.
bool DiscordPresence::handle(Opcode opcode, std::string_view payload) {
  if (opcode == Opcode::ping) queue(Opcode::pong, payload);
  if (opcode == Opcode::message && !link_.ready) {
    link_.ready = jsonString(parseJson(payload).value_or(Json()), "evt") == "READY";
  }
  return opcode == Opcode::message || opcode == Opcode::ping || opcode == Opcode::pong;
}

void DiscordPresence::queueStatus() {
  const auto time = std::chrono::steady_clock::now();
  // Waits until earlier bytes are gone, so a slow reader does not pile up statuses. As the current
  // status is compared with the last one sent, a change that is undone within the interval sends
  // nothing.
  if (!link_.ready || !link_.outgoing.empty() || status() == link_.sent || time < link_.nextUpdate) return;
  const Json arguments = {{"pid", ::getpid()}, {"activity", activityOf(status())}};
  queue(Opcode::message,
        jsonText({{"cmd", "SET_ACTIVITY"}, {"args", arguments}, {"nonce", std::to_string(++lastNonce_)}}));
  // Noted when queued, not when written: if the write fails, `link_` is reset and the status
  // counts as unsent again.
  link_.sent = status();
  link_.nextUpdate = time + updateInterval_;
}

void DiscordPresence::queue(Opcode opcode, std::string_view payload) {
  appendWord(link_.outgoing, static_cast<std::uint32_t>(opcode));
  appendWord(link_.outgoing, static_cast<std::uint32_t>(payload.size()));
  link_.outgoing += payload;
}

bool DiscordPresence::send() {
  std::string& outgoing = link_.outgoing;
  if (outgoing.empty()) return true;
  // Without MSG_NOSIGNAL, writing to a socket the other side has closed would raise SIGPIPE, which
  // by default ends the game.
  const ssize_t count = ::send(link_.socket.get(), outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
  if (count < 0 && !worthRetrying()) return false;
  // The socket may take only part; the rest goes first in the next poll, so frames stay whole and
  // in order.
  if (count > 0) outgoing.erase(0, static_cast<std::size_t>(count));
  return outgoing.size() <= kLargestBacklog;
}

}  // namespace zephlin
