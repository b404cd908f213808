/*
 * Answers web requests without holding up the caller. `web_get` settles host-less and impossible
 * requests at once and hands the rest to `Transfers`, whose worker thread moves them from
 * `waiting_` to `running_`, drives curl and leaves replies in `finished_`. `poll` gathers both
 * kinds of reply, so a caller sees no result before it polls. `mutex_` guards the two lists that
 * cross threads, while `running_` is the worker's own until it has been joined.
 */
#include "platform/desktop/curl_web.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/desktop/curl_library.h"

namespace zephlin {
namespace {

constexpr std::chrono::seconds kConnectionTestInterval{2};
// The longest the worker sleeps at a stretch; `multi_wakeup` cuts it short for a new request or
// the end.
constexpr int kIdleMilliseconds = 1000;
constexpr long kMostRedirects = 5;

/// Asks the system rather than a server, so the test contacts nobody.
bool onANetwork() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    // Masks three flags and expects two: the interface must be up and running, and loopback must
    // be off.
    const bool live = (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // An interface may have no address at all, so the pointer is tested before its family is read.
    found = live && each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
  }
  ::freeifaddrs(interfaces);
  return found;
}

/// One request under way. curl holds its address, so it never moves.
class Transfer {
 public:
  Transfer(WebRequest id, const std::string& url, WebLimits limits) : id_(id), bodyLimit_(limits.bodyBytes) {
    curl().easy_setopt(handle(), CURLOPT_URL, url.c_str());
    curl().easy_setopt(handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    // A first address may be plain HTTP, but a redirect is followed to HTTPS alone.
    curl().easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl().easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(handle(), CURLOPT_MAXREDIRS, kMostRedirects);
    curl().easy_setopt(handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl().easy_setopt(handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    curl().easy_setopt(handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Keeps curl from using signals for timeouts, which would not suit a program with several
    // threads.
    curl().easy_setopt(handle(), CURLOPT_NOSIGNAL, 1L);
    // Giving up on a transfer must not wait for a name lookup that hangs.
    curl().easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L);
    curl().easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &Transfer::append);
    curl().easy_setopt(handle(), CURLOPT_WRITEDATA, this);
  }
  Transfer(Transfer&&) = delete;

  CURL* handle() const { return handle_.get(); }

  // Turns curl's result into a reply: a 204 becomes 0, a 404 stays 404, and a transfer that broke
  // off or got no status becomes `kFailed`. The body is moved out, so call it once.
  WebReply finish(CURLcode result) {
    long code = 0;
    curl().easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    if (result != CURLE_OK || code == 0) return {id_, WebReply::kFailed, {}};
    return {id_, code / 100 == 2 ? 0 : static_cast<int>(code), std::move(body_)};
  }

 private:
  static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly the limit passes. One byte more makes curl end the transfer with an error,
    // which `finish` reports as `kFailed`.
    if (transfer.body_.size() + count > transfer.bodyLimit_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl().easy_init(), curl().easy_cleanup};
  WebRequest id_;
  std::size_t bodyLimit_;
  std::string body_;
};

}  // namespace

class CurlWeb::Transfers {
 public:
  Transfers() {
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl().multi_init();
    // Started last, because `run` uses `multi_` straight away.
    worker_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
  }

  // The order matters: the worker must be gone before `running_` is touched here, and curl wants
  // easy handles taken out of the multi handle before either is cleaned up. The global cleanup
  // comes after all other calls.
  ~Transfers() {
    worker_.request_stop();
    curl().multi_wakeup(multi_);
    worker_.join();
    for (const Transfer& transfer : running_) curl().multi_remove_handle(multi_, transfer.handle());
    running_.clear();
    waiting_.clear();
    curl().multi_cleanup(multi_);
    curl().global_cleanup();
  }

  void add(WebRequest id, const std::string& url, WebLimits limits) {
    const std::scoped_lock lock(mutex_);
    waiting_.emplace_back(id, url, limits);
    curl().multi_wakeup(multi_);
  }

  std::vector<WebReply> takeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  void run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      startWaiting();
      int active = 0;
      curl().multi_perform(multi_, &active);
      // Result and handle are passed by value, since the message does not outlive the removal of
      // its handle in `finish`.
      while (const CURLMsg* done = curl().multi_info_read(multi_, &active))
        finish(done->easy_handle, done->data.result);
      curl().multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  // Moves new requests to the worker's list. One that curl refuses gets a failed reply here,
  // pushed directly because the lock is already held.
  void startWaiting() {
    const std::scoped_lock lock(mutex_);
    waiting_.remove_if([this](Transfer& transfer) {
      const bool refused = curl().multi_add_handle(multi_, transfer.handle()) != CURLM_OK;
      if (refused) finished_.push_back(transfer.finish(CURLE_FAILED_INIT));
      return refused;
    });
    // Splicing relinks the list nodes without moving the transfers, so the address given to curl
    // stays good.
    running_.splice(running_.end(), waiting_);
  }

  void finish(CURL* handle, CURLcode result) {
    const auto transfer = std::ranges::find(running_, handle, &Transfer::handle);
    // The reply is taken first, as it reads the status from the handle, and erasing the transfer
    // destroys that handle.
    WebReply reply = transfer->finish(result);
    curl().multi_remove_handle(multi_, handle);
    running_.erase(transfer);
    const std::scoped_lock lock(mutex_);
    finished_.push_back(std::move(reply));
  }

  CURLM* multi_ = nullptr;
  std::list<Transfer> running_;
  /// Guards the two lists that both threads use.
  std::mutex mutex_;
  std::list<Transfer> waiting_;
  std::vector<WebReply> finished_;
  std::jthread worker_;
};

CurlWeb::CurlWeb(std::function<WebDate()> today, WebLimits limits) : today_(std::move(today)), limits_(limits) {
  refreshConnected();
}

// Defined here, where `Transfers` is complete, as the `unique_ptr` needs to delete it.
CurlWeb::~CurlWeb() = default;

WebRequest CurlWeb::web_get(const std::string& url) {
  const WebRequest id = ++lastRequest_;
  // An address that starts with a slash has no host, so it is answered locally; no answer counts
  // as a failure.
  if (url.starts_with('/')) {
    const auto body = localWebAnswer(url, today_());
    replies_.push_back({id, body ? 0 : WebReply::kFailed, body.value_or("")});
    return id;
  }
  if (!curl().complete) {
    replies_.push_back({id, WebReply::kFailed, {}});
    return id;
  }
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  transfers_->add(id, url, limits_);
  return id;
}

std::vector<WebReply> CurlWeb::poll() {
  if (std::chrono::steady_clock::now() >= nextConnectionTest_) refreshConnected();
  if (transfers_) std::ranges::move(transfers_->takeFinished(), std::back_inserter(replies_));
  return std::exchange(replies_, {});
}

void CurlWeb::refreshConnected() {
  connected_ = onANetwork();
  nextConnectionTest_ = std::chrono::steady_clock::now() + kConnectionTestInterval;
}

}  // namespace zephlin
