#pragma once
// A C++ type's name as a reader of a log knows it: demangled, without the standard library's allocator and
// traits arguments ("std::vector<unsigned char>", "std::string"), with a word for the common payloads.

#include <string>
#include <typeindex>

namespace engine {

std::string ReadableTypeName(std::type_index type);  // a std::type_info converts

}  // namespace engine
