#pragma once
// libcurl is loaded on first use, not linked: with the thirty-odd libraries it pulls in (two TLS stacks,
// Kerberos, LDAP, SSH, IDN) it was most of a headless start's time. Only requests the engine's own client
// leaves to it (https://) load it, on the libcurl worker's thread. The engine calls libcurl only through this
// table.

#include <curl/curl.h>

#include <string>

namespace engine::detail {

// clang-format off
#define BINGO_CURL_FUNCTIONS(X)                                                                   \
    X(global_init)                                                                                \
    X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror)                  \
    X(multi_init) X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform)    \
    X(multi_info_read) X(multi_poll) X(multi_wakeup)                                              \
    X(slist_append) X(slist_free_all)                                                             \
    X(mime_init) X(mime_free) X(mime_addpart) X(mime_name) X(mime_data) X(mime_filename) X(mime_type)
// clang-format on

struct CurlApi {
#define BINGO_CURL_FIELD(name) decltype(&curl_##name) name = nullptr;
    BINGO_CURL_FUNCTIONS(BINGO_CURL_FIELD)
#undef BINGO_CURL_FIELD
};

// The table once the library is loaded (any thread; the first call loads it, others wait for that), or null
// when it cannot be, with the reason in *error.
const CurlApi* Curl(std::string* error = nullptr);

// The library the first Curl() call loads: libcurl.so.4 unless a test names another before that.
void SetCurlLibraryName(std::string soname);

}  // namespace engine::detail
