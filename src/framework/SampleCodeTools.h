#pragma once
// The base type names of the configuration-table schema.

#include <string_view>

#include "shared/StringHelper.h"

struct SampleCodeTools {
    // "float", "double", "char", "byte", "short", "int", "long", "string" or "enum", case-sensitive.
    static bool IsBaseType(std::string_view typeName) { return ClientServerLib::StringHelper::IsBaseType(typeName); }
};
