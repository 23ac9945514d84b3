#pragma once
// The three-pigs demo panel: a daubed cell whose special type is a house type gets that type's building
// material; the third material of a type builds its house, the materials flying into it. Main thread; the
// build runs on a tween sequence tied to the panel.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "rooms/RulerBingoPanelCtrl.h"

class RulerThreePigPlaneCtrl : public RulerBingoPanelCtrl {
public:
    enum class HouseType : std::int32_t { Grass = 1, Wood = 2, Stone = 3 };

    static constexpr float BuildStep = 0.5f;  // seconds between the build's steps, the first one too

    std::int32_t needMaterialsCount = 3;
    ENGINE_FIELDS_WITH_BASE(RulerThreePigPlaneCtrl, RulerBingoPanelCtrl, needMaterialsCount)

    engine::Ref<engine::GameObject> houses;     // "Houses": one child per house type, with "Land" and "Icon"
    engine::Ref<engine::GameObject> materials;  // "Materials": one material template per house type
    engine::Ref<engine::GameObject> houseCreateAni;  // "HouseCreateAni": the build animation
    std::vector<HouseType> needTypes{HouseType::Grass, HouseType::Wood, HouseType::Stone};
    std::map<HouseType, std::vector<engine::Ref<engine::GameObject>>> collectMaterials;

    void ChildAwake() override;
    void OnNodeSelect(RulerBingoGridNode* node) override;
    void ResetNodes() override;
    void OnReSetNode(RulerBingoGridNode* node) override;

    void CreateHouse(HouseType type);
    engine::GameObject* House(HouseType type) const;  // null for a type without a house
};
ENGINE_ENUM(RulerThreePigPlaneCtrl::HouseType, Grass, Wood, Stone)
