/*
 * Collects building materials from daubed cells and plays the building of a house once enough of
 * one type are there. OnNodeSelect copies a template onto the cell and files the copy under its
 * type in collectMaterials; when that list reaches needMaterialsCount, CreateHouse animates the
 * copies in four timed steps. Houses and material templates are found by the enumerator's name, so
 * the scene's child names must match HouseType. ResetNodes destroys leftover copies and shows the
 * houses as unbuilt.
 */
#include "rooms/RulerThreePigPlaneCtrl.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/EngineExtention.h"
#include "rooms/RulerBingoGridNode.h"
#include "shared/ObjectHelper.h"

namespace {
std::string HouseName(RulerThreePigPlaneCtrl::HouseType type) {
    return std::string(ClientServerLib::ObjectHelper::EnumName(type));
}

// "Land" and "Icon" are switched in opposition, so a house that has both shows just one of them. A
// missing child is skipped.
void ShowHouse(engine::GameObject* house, bool built) {
    if (!house) return;
    if (engine::Transform* land = house->transform().Find("Land")) land->gameObject().SetActive(!built);
    if (engine::Transform* icon = house->transform().Find("Icon")) icon->gameObject().SetActive(built);
}
}  // namespace

void RulerThreePigPlaneCtrl::ChildAwake() {
    houses = Child("Houses");
    materials = Child("Materials");
    houseCreateAni = Child("HouseCreateAni");
}

engine::GameObject* RulerThreePigPlaneCtrl::House(HouseType type) const {
    return EngineExtention::FindChild(houses.Get(), HouseName(type));
}

void RulerThreePigPlaneCtrl::OnNodeSelect(RulerBingoGridNode* node) {
    if (!node) return;
    node->DoNodeSelect();
    const auto type = static_cast<HouseType>(node->specilType);
    engine::GameObject* material = EngineExtention::FindChild(materials.Get(), HouseName(type));
    // An ordinary cell, or a type with no template, leaves here with its normal daub mark still in
    // place.
    if (node->specilType == 0 || !material) return;
    if (auto* mark = node->seleced.Get()) mark->SetActive(false);
    engine::GameObject* copy =
        ProjectCommonFunction::CreateLocalObj(*material, &node->gameObject(), {0, 0, 0}, true);
    // The copy lies on the cell with its light off; CreateHouse turns the light on when the build
    // begins.
    if (engine::Transform* light = copy ? copy->transform().Find("Light") : nullptr)
        light->gameObject().SetActive(false);
    node->SetViewChildActive("MaterialBack", true);
    auto& collected = collectMaterials[type];
    collected.emplace_back(copy);
    if (static_cast<std::int32_t>(collected.size()) >= needMaterialsCount) CreateHouse(type);
}

void RulerThreePigPlaneCtrl::CreateHouse(HouseType type) {
    engine::GameObject* house = House(type);
    if (!house) return;
    engine::Ref<engine::GameObject> build(
        houseCreateAni ? ProjectCommonFunction::CreateObj(*houseCreateAni, &gameObject(),
                                                          house->transform().position(), true)
                       : nullptr);
    engine::Ref<engine::GameObject> houseRef(house);
    // The steps work on their own copy of the list, so clearing collectMaterials in ResetNodes
    // cannot pull it away under them. A material destroyed meanwhile is skipped by the null
    // checks.
    const std::vector<engine::Ref<engine::GameObject>> parts = collectMaterials[type];
    // With BuildStep at 0.5 s, the materials light up and play at 0.5 s, start flying at 1.0 s,
    // are destroyed at 1.5 s as the build effect starts, and the finished house replaces the
    // effect at 2.0 s.
    engine::Sequence steps;
    steps.SetTarget(*this);
    steps.AppendInterval(BuildStep).AppendCallback([parts] {
        for (const auto& part : parts) {
            auto* material = part.Get();
            if (!material) continue;
            if (engine::Transform* light = material->transform().Find("Light"))
                light->gameObject().SetActive(true);
            AnimationExtent::OrderPlay(material->GetComponent<engine::Animation>());
        }
    });
    steps.AppendInterval(BuildStep).AppendCallback([parts, houseRef] {
        for (const auto& part : parts) {
            auto* material = part.Get();
            if (!material || !houseRef) continue;
            AnimationExtent::MyStop(material->GetComponent<engine::Animation>(), true);
            // The flight lasts exactly one step, so the materials reach the house as the next step
            // destroys them.
            engine::MoveTo(material->transform(), houseRef->transform().position(), BuildStep);
        }
    });
    steps.AppendInterval(BuildStep).AppendCallback([parts, build] {
        for (const auto& part : parts)
            if (auto* material = part.Get()) engine::Destroy(material);
        if (auto* effect = build.Get()) AnimationExtent::OrderPlay(effect->GetComponent<engine::Animation>());
    });
    steps.AppendInterval(BuildStep).AppendCallback([build, houseRef] {
        if (auto* effect = build.Get()) engine::Destroy(effect);
        ShowHouse(houseRef.Get(), true);
    });
}

void RulerThreePigPlaneCtrl::ResetNodes() {
    RulerBingoPanelCtrl::ResetNodes();
    // Materials already used up by a finished build come back as null from their Refs and are
    // passed over.
    for (auto& [type, parts] : collectMaterials)
        for (const auto& part : parts)
            if (auto* material = part.Get()) engine::Destroy(material);
    collectMaterials.clear();
    if (auto* all = houses.Get())
        for (int i = 0; i < all->childCount(); ++i) ShowHouse(all->GetChild(i), false);
}

void RulerThreePigPlaneCtrl::OnReSetNode(RulerBingoGridNode* node) {
    if (node) node->SetViewChildActive("MaterialBack", false);
}
