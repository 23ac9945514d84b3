#include "framework/GameAsset.h"

#include <cctype>

std::string GameAsset::ToString() const {
    std::string text = abName + assetName;
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
