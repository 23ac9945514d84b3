#pragma once
// A shared library loaded at run time instead of linked, for the ones a start should not pay for until they
// are used (the window's SDL libraries, libcurl). Never closed: what it made lives until the process ends.

#include <dlfcn.h>

#include <string>

namespace engine {

struct SharedLibrary {
    void* handle = nullptr;
    std::string error;  // why it could not be loaded; empty once loaded

    // dlopen's `flags` (RTLD_NOW or RTLD_LAZY); always local, so its symbols reach nothing else.
    static SharedLibrary Open(const std::string& soname, int flags) {
        SharedLibrary library;
        library.handle = dlopen(soname.c_str(), flags | RTLD_LOCAL);
        if (!library.handle) {
            const char* why = dlerror();
            library.error = soname + " could not be loaded: " + (why ? why : "unknown error");
        }
        return library;
    }
    // The function `name`, or null when the library or the name is missing.
    template <class Fn>
    Fn Symbol(const char* name) const {
        return handle ? reinterpret_cast<Fn>(dlsym(handle, name)) : nullptr;
    }
};

}  // namespace engine
