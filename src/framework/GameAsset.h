#pragma once
// Names an asset throughout the app: a bundle key and a resource path, with optional data. Plain value.
// Its text form (bundle key + path in lower case) is the key under which the window manager keeps windows.

#include <any>
#include <string>

struct GameAsset {
    std::string abName;     // bundle key
    std::string assetName;  // resource path, without extension
    std::any data;

    GameAsset() = default;
    GameAsset(std::string abName, std::string assetName) : abName(std::move(abName)), assetName(std::move(assetName)) {}
    GameAsset(std::string abName, std::string assetName, std::any data)
        : abName(std::move(abName)), assetName(std::move(assetName)), data(std::move(data)) {}

    // Equal when both texts are (case-sensitive); data is not compared.
    bool operator==(const GameAsset& other) const { return abName == other.abName && assetName == other.assetName; }
    std::string ToString() const;
};

// The descriptors of the table resources.
struct ProjectAssetDefine {
    static inline const GameAsset ExcelTableConfig{"Config", "GameData/ExcleTable/Config"};  // the schema text
    // Only abName is used: the folder in which each table's data resource is named after the table.
    static inline const GameAsset ExcelTablePath{"GameData/ExcleTable/", "GameLevelConfig"};
};
