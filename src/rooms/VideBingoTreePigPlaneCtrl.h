#pragma once
// A three-pigs card: nine hidden material cells, three each of grass, wood and
// stone; a daubed material joins the card's collection, three of a kind build
// that pig's house two seconds later, and the card's bingo comes with the
// material that completes the last kind, its effect when the last house stands.
// A component of the card's object ("Houses", "Materials", "HouseCreateAni" are
// its children); its steps are tied to it. Main thread.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "rooms/SpecialCells.h"
#include "rooms/ThemedPlaneCtrl.h"

class VideBingoTreePigPlaneCtrl : public ThemedPlaneCtrl {
public:
    enum class HouseType : std::int32_t { Grass = 1, Wood = 2, Stone = 3 };
    static const char* HouseName(HouseType type);
    static constexpr float EffectDelay = 2.0f;  // the bingo effect waits for the last house

    engine::Ref<engine::Transform> houses;     // "Houses": "Grass", "Wood", "Stone" with "Land" and "Icon"
    engine::Ref<engine::Transform> materials;  // "Materials": the templates by house name, with "Light"
    engine::Ref<engine::GameObject> houseCreateAni;  // "HouseCreateAni": the building effect
    std::int32_t needMaterialsCount = SpecialCells::MaterialsPerHouse;
    std::array<HouseType, 3> needTypes{HouseType::Grass, HouseType::Wood, HouseType::Stone};
    std::map<HouseType, std::vector<engine::Ref<engine::GameObject>>> collectMaterials;

    void CreateUseNumbers() override;
    void RocketAnimation(std::function<void()> callback) override;
    void RocketAniFinish() override;
    void ShowBingoEffect(std::int32_t bingoCount) override;

    // Collects the cell's material; a full kind builds its house; the last kind
    // raises the bingo.
    void DoNodeSelect(BingoGirdNode* node);
    engine::GameObject* GetMaterialsPrefab(HouseType type) const;
    void CollectMaterials(HouseType type, engine::GameObject* material);
    bool CheckMaterialsIsFull(HouseType type) const;
    bool CollectIsFinish() const;
    static void SetMaterialLight(engine::GameObject* material, bool isShow);
    void ShowMaterialsCollectFull(HouseType type);
    static void SetHouseIsShow(engine::Transform* house, bool isShow);

protected:
    void ChildAwake() override;

private:
    // The material of the cell's kind placed on it and collected; its house built
    // when the kind is full.
    void CollectCell(BingoGirdNode* node);
};
