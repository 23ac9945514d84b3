/*
 * Builds a lower-case key, so assets differing only in case share it.
 */
#include "framework/GameAsset.h"

#include "engine/core/Text.h"

std::string GameAsset::ToString() const {
    return engine::text::ToLower(abName + assetName);
}
