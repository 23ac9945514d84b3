#include "engine/net/CurlLibrary.h"

#include <openssl/crypto.h>

#include <utility>

#include "engine/core/SharedLibrary.h"

namespace engine::detail {

namespace {

std::string& LibraryName() {
    static std::string name = "libcurl.so.4";
    return name;
}

struct Loaded {
    CurlApi api;
    bool ok = false;
    std::string error;
};

Loaded Load() {
    Loaded loaded;
    const std::string& soname = LibraryName();
    // Lazy binding: a request touches a fraction of what the library and its dependencies import.
    const SharedLibrary library = SharedLibrary::Open(soname, RTLD_LAZY);
    if (!library.handle) {
        loaded.error = library.error;
        return loaded;
    }
    // OpenSSL, under libcurl, registers its clean-up with atexit when first initialised. Registered from this
    // thread it would come after the worker's own stop, so at exit it would run first, while the worker may
    // still be initialising or using it (a crash seen at exit): the process's end frees that memory anyway.
    using InitCrypto = decltype(&OPENSSL_init_crypto);
    if (auto init = library.Symbol<InitCrypto>("OPENSSL_init_crypto")) init(OPENSSL_INIT_NO_ATEXIT, nullptr);
    std::string missing;
#define BINGO_CURL_BIND(name)                                                   \
    loaded.api.name = library.Symbol<decltype(loaded.api.name)>("curl_" #name); \
    if (!loaded.api.name && missing.empty()) missing = "curl_" #name;
    BINGO_CURL_FUNCTIONS(BINGO_CURL_BIND)
#undef BINGO_CURL_BIND
    if (!missing.empty()) {
        loaded.error = soname + " lacks " + missing;
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}

}  // namespace

const CurlApi* Curl(std::string* error) {
    // Never destroyed: the worker and its jobs call through it until the very end.
    static const Loaded* const loaded = new Loaded(Load());
    if (!loaded->ok && error) *error = loaded->error;
    return loaded->ok ? &loaded->api : nullptr;
}

void SetCurlLibraryName(std::string soname) {
    LibraryName() = std::move(soname);
}

}  // namespace engine::detail
