/*
 * Collects building materials from a card's special cells and raises a house for each kind that is
 * complete. A selected cell and a passing rocket both go through CollectCell, which places the
 * material, counts it by kind and starts the build sequence when the kind fills up. Only a
 * selection raises the special bingo directly; the rocket path reports through RocketAniFinish.
 * The collected lists outlive the material objects and serve as the record of what is complete.
 */
#include "rooms/VideBingoTreePigPlaneCtrl.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ui/AnimationExtent.h"
#include "framework/ui/SpriteAnimaiton.h"
#include "rooms/VideoBingoThreePigMainCtrl.h"

// These strings are node names under both Houses and Materials, so each kind must be named the
// same in both places.
const char* VideBingoTreePigPlaneCtrl::HouseName(HouseType type) {
    switch (type) {
        case HouseType::Grass:
            return "Grass";
        case HouseType::Wood:
            return "Wood";
        case HouseType::Stone:
            return "Stone";
    }
    return "";
}

void VideBingoTreePigPlaneCtrl::ChildAwake() {
    houses = transform().Find("Houses");
    materials = transform().Find("Materials");
    if (engine::Transform* effect = transform().Find("HouseCreateAni"))
        houseCreateAni = &effect->gameObject();
}

void VideBingoTreePigPlaneCtrl::CreateUseNumbers() {
    PlanSpecialCells(SpecialCells::PigMaterials());
}

engine::GameObject* VideBingoTreePigPlaneCtrl::GetMaterialsPrefab(HouseType type) const {
    engine::Transform* found = materials ? materials->Find(HouseName(type)) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

// Entries are not removed when the build destroys their objects, so a finished kind stays full.
// Pruning dead references would let it fill and build again.
void VideBingoTreePigPlaneCtrl::CollectMaterials(HouseType type, engine::GameObject* material) {
    collectMaterials[type].emplace_back(material);
}

bool VideBingoTreePigPlaneCtrl::CheckMaterialsIsFull(HouseType type) const {
    // Looked up with find, since indexing would insert an empty list and is not possible in a
    // const method. A kind with nothing collected is not full.
    auto found = collectMaterials.find(type);
    return found != collectMaterials.end() &&
           static_cast<std::int32_t>(found->second.size()) >= needMaterialsCount;
}

bool VideBingoTreePigPlaneCtrl::CollectIsFinish() const {
    for (HouseType type : needTypes)
        if (!CheckMaterialsIsFull(type)) return false;
    return true;
}

void VideBingoTreePigPlaneCtrl::SetMaterialLight(engine::GameObject* material, bool isShow) {
    if (!material) return;
    if (engine::Transform* light = material->transform().Find("Light")) light->gameObject().SetActive(isShow);
}

// Land is the empty plot and Icon the finished house; one replaces the other.
void VideBingoTreePigPlaneCtrl::SetHouseIsShow(engine::Transform* house, bool isShow) {
    if (!house) return;
    if (engine::Transform* land = house->Find("Land")) land->gameObject().SetActive(!isShow);
    if (engine::Transform* icon = house->Find("Icon")) icon->gameObject().SetActive(isShow);
}

void VideBingoTreePigPlaneCtrl::CollectCell(BingoGirdNode* node) {
    if (!node || node->specilType <= 0 || !node->nodeObj) return;
    const auto type = static_cast<HouseType>(node->specilType);
    engine::GameObject* prefab = GetMaterialsPrefab(type);
    // A kind without a prefab is dropped before counting, so that cell adds nothing towards a
    // house.
    if (!prefab) return;
    engine::GameObject* material =
        ProjectCommonFunction::CreateLocalObj(*prefab, &node->nodeObj->gameObject(), {0, 0, 0}, true);
    if (!material) return;
    // The light stays off while the material waits on its cell; the build sequence turns it on.
    SetMaterialLight(material, false);
    CollectMaterials(type, material);
    // Exactly the third of a kind builds: a rocket may add more than three of a
    // kind once it is full.
    if (static_cast<std::int32_t>(collectMaterials[type].size()) == needMaterialsCount)
        ShowMaterialsCollectFull(type);
}

void VideBingoTreePigPlaneCtrl::DoNodeSelect(BingoGirdNode* node) {
    if (!node || node->specilType == 0) return;
    // Taken before collecting so that the bingo is raised only on the step from unfinished to
    // finished. With counts 3, 3 and 2, the last missing material raises it; further cells find it
    // finished both times and raise nothing.
    const bool wasFinished = CollectIsFinish();
    CollectCell(node);
    if (!wasFinished && CollectIsFinish()) RaiseSpecilBingo(false);
}

// The build takes two seconds: at 0.5 s the materials light up and play, at 1.0 s they fly to the
// house, at 1.5 s they vanish as the dust starts, and at 2.0 s the dust gives way to the house.
void VideBingoTreePigPlaneCtrl::ShowMaterialsCollectFull(HouseType type) {
    engine::Transform* house = houses ? houses->Find(HouseName(type)) : nullptr;
    if (!house) return;
    engine::Ref<engine::GameObject> effect;
    if (houseCreateAni)
        effect = ProjectCommonFunction::CreateObj(*houseCreateAni, &gameObject(), house->position(), true);
    // A copy, so a fourth material added by a rocket during the build stays on its cell and is not
    // swept up. The callbacks hold references because any of these objects may be destroyed before
    // their turn.
    std::vector<engine::Ref<engine::GameObject>> built = collectMaterials[type];
    engine::Ref<engine::Transform> houseRef(house);
    engine::Sequence build;
    build.SetTarget(gameObject());
    build.AppendInterval(0.5f);
    build.AppendCallback([built] {
        for (const auto& ref : built)
            if (engine::GameObject* material = ref.Get()) {
                SetMaterialLight(material, true);
                AnimationExtent::OrderPlay(material->GetComponent<engine::Animation>());
            }
    });
    build.AppendInterval(0.5f);
    build.AppendCallback([built, houseRef] {
        engine::Transform* target = houseRef.Get();
        for (const auto& ref : built)
            if (engine::GameObject* material = ref.Get()) {
                // The animation is stopped before the move starts, so that the two do not work on
                // the material at once.
                AnimationExtent::MyStop(material->GetComponent<engine::Animation>(), true);
                if (target) engine::MoveTo(material->transform(), target->position(), 0.5f);
            }
    });
    build.AppendInterval(0.5f);
    build.AppendCallback([built, effect] {
        for (const auto& ref : built)
            if (engine::GameObject* material = ref.Get()) engine::Destroy(material);
        if (engine::GameObject* dust = effect.Get())
            if (auto* flip = dust->GetComponent<SpriteAnimaiton>()) flip->Play(0);
    });
    build.AppendInterval(0.5f);
    build.AppendCallback([effect, houseRef] {
        if (engine::GameObject* dust = effect.Get()) engine::Destroy(dust);
        SetHouseIsShow(houseRef.Get(), true);
    });
}

void VideBingoTreePigPlaneCtrl::ShowBingoEffect(std::int32_t bingoCount) {
    engine::Ref<VideBingoTreePigPlaneCtrl> self(this);
    Later(EffectDelay, [self, bingoCount] {
        // The base class name is required: a plain call would come back to this override and
        // schedule itself again without end.
        if (auto* card = self.Get()) card->ThemedPlaneCtrl::ShowBingoEffect(bingoCount);
    });
}

void VideBingoTreePigPlaneCtrl::RocketAnimation(std::function<void()> callback) {
    RocketOverSpecialCells(
        -1,
        [this](BingoGirdNode* cell) {
            VideoBingoThreePigMainCtrl::ShowMaterialBack(cell, true);
            // Collects directly and not through DoNodeSelect, so a rocket that completes the last
            // kind still builds the house but raises no special bingo from here.
            CollectCell(cell);
        },
        std::move(callback));
}

void VideBingoTreePigPlaneCtrl::RocketAniFinish() {
    // Goes through the override above, so the effect comes after EffectDelay, while the next call
    // is made at once.
    ShowBingoEffect(BingoCount);
    PostRocketFinish(4.0f);
}
