#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace zephlin {

/// The functions of libcurl. With the libraries behind it, it takes megabytes that a run without requests can do
/// without.
struct CurlLibrary {
  void* find(const char* name) {
    void* function = handle ? ::dlsym(handle, name) : nullptr;
    complete = complete && function;
    return function;
  }

  void* handle = ::dlopen("libcurl.so.4", RTLD_LAZY);
  bool complete = true;  ///< Unless it is, no function may be called.

#define ZEPHLIN_CURL(name) decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))
  ZEPHLIN_CURL(easy_cleanup);
  ZEPHLIN_CURL(easy_getinfo);
  ZEPHLIN_CURL(easy_init);
  ZEPHLIN_CURL(easy_setopt);
  ZEPHLIN_CURL(global_cleanup);
  ZEPHLIN_CURL(global_init);
  ZEPHLIN_CURL(multi_add_handle);
  ZEPHLIN_CURL(multi_cleanup);
  ZEPHLIN_CURL(multi_info_read);
  ZEPHLIN_CURL(multi_init);
  ZEPHLIN_CURL(multi_perform);
  ZEPHLIN_CURL(multi_poll);
  ZEPHLIN_CURL(multi_remove_handle);
  ZEPHLIN_CURL(multi_wakeup);
#undef ZEPHLIN_CURL
};

/// Loads it on first use, and for good.
inline const CurlLibrary& curl() {
  static const CurlLibrary library;
  return library;
}

}  // namespace zephlin
