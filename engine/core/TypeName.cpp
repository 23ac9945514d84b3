/*
 * Makes a log-friendly name from a type index: a few common types get fixed wording, and the rest
 * are demangled and then stripped of library noise by text replacement.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the mangled name is
    // returned.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never rescanned.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Drops each ", std::allocator<...>" (and ", std::char_traits<...>") argument, matching its brackets.
void DropDefaultArguments(std::string& text, std::string_view argument) {
    for (std::size_t at = text.find(argument); at != std::string::npos; at = text.find(argument, at)) {
        std::size_t end = at + argument.size();
        // The argument text ends in '<', so one bracket is already open.
        for (int depth = 1; end < text.size() && depth > 0; ++end) {
            if (text[end] == '<') ++depth;
            else if (text[end] == '>') --depth;
        }
        text.erase(at, end - at);
    }
}

}  // namespace

std::string ReadableTypeName(std::type_index type) {
    if (type == std::type_index(typeid(std::vector<std::uint8_t>))) return "bytes (std::vector<unsigned char>)";
    if (type == std::type_index(typeid(std::string))) return "text (std::string)";
    if (type == std::type_index(typeid(void))) return "nothing";
    std::string name = Demangle(type.name());
    ReplaceAll(name, "std::__cxx11::", "std::");
    // Needs the inline namespace removed first, and must come before the arguments are dropped, or
    // this exact text would no longer match.
    ReplaceAll(name, "std::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
    DropDefaultArguments(name, ", std::allocator<");
    DropDefaultArguments(name, ", std::char_traits<");
    // Dropping the allocator from "std::vector<int, std::allocator<int> >" leaves "std::vector<int
    // >"; this closes the gap.
    ReplaceAll(name, " >", ">");
    return name;
}

}  // namespace engine
