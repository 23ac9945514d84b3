/*
 * Runs one cell of a bingo card: what it holds, whether it is daubed, what the daub pays and how
 * that is shown. SetNodeSelectd is the gate: it marks the cell once and, by its flags, credits the
 * item to the round's and the player's counters and shows the marker. Sounds and animations are
 * separate calls that read the item type at the moment they run. Delayed steps go through Later,
 * which keeps the grid and the cell's indices and looks the cell up again. InitItem and SetOwner
 * must come first, since without a view or a grid those steps do not run.
 */
#include "round/BingoGirdNode.h"

#include <string>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ProjectCommonFunction.h"
#include "framework/ResourceManager.h"
#include "framework/SchudleManger.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/SoundType.h"
#include "player/PlayerDataMannager.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoGameUiCtrl.h"
#include "round/BingoTimeGird.h"
#include "round/BingoTimeReadingUICtrl.h"
#include "round/BingoToolUiCtrl.h"

namespace {

// Credited in UpdateSelectNodeData and flown as a number in PlayRewardAnimation; sharing the
// constant keeps the two amounts equal.
constexpr std::int32_t CoinOnCell = 100;
constexpr std::int32_t XpOnCell = 20;
constexpr std::int32_t PoolDiamondsToWin = 5;

void Play(std::string_view name) {
    SoundManager::instance()->PlayBingoSound(name);
}

}  // namespace

// Both indices are narrowed to eight bits, so they must lie in 0 to 255; 256 would be stored as 0.
BingoGirdNode::BingoGirdNode(std::int32_t h, std::int32_t v, engine::Vector3 position) {
    hori = static_cast<std::uint8_t>(h);
    vert = static_cast<std::uint8_t>(v);
    pos = position;
}

void BingoGirdNode::SetOwner(BingoTimeGird* grid) {
    owner = engine::Ref<BingoTimeGird>(grid);
}

BingoTimeGird* BingoGirdNode::Owner() const {
    return owner.Get();
}

// Sets up the view only and leaves itemState alone. A null item changes nothing, and either child
// may be absent because the methods that use them check first.
void BingoGirdNode::InitItem(engine::Transform* girdItem) {
    if (!girdItem) return;
    nodeObj = engine::Ref<engine::Transform>(girdItem);
    if (engine::Transform* label = girdItem->Find("Text")) {
        text = engine::Ref<engine::GameObject>(&label->gameObject());
        label->gameObject().SetActive(true);
    }
    if (engine::Transform* marker = girdItem->Find("Selectd")) {
        seleced = engine::Ref<engine::GameObject>(&marker->gameObject());
        marker->gameObject().SetActive(false);
    }
}

// The number is kept even without a label, but the text is written only if InitItem has already
// found one.
void BingoGirdNode::SetNumber(std::int32_t num) {
    number = num;
    if (engine::GameObject* label = text.Get())
        if (auto* component = label->GetComponent<engine::Text>()) component->text = std::to_string(num);
}

void BingoGirdNode::SetNodeSelectd(bool isShow, bool isDoSelectDefatThing) {
    // A second daub ends here, so an item is paid at most once. A cell first marked with
    // isDoSelectDefatThing false can therefore not be credited by a later call.
    if (itemState == ItemState::Selected) return;
    itemState = ItemState::Selected;
    if (isDoSelectDefatThing) UpdateSelectNodeData();
    if (isShow) ShowNodeSelect();
}

// Pays in two steps: the first switch gives XP and ends there for empty and XP cells, the second
// adds the item's own reward. With gameNowPlayLevel at 3, a coin cell gives 3 XP and 100 coins, an
// XP cell 20 XP and an empty cell 1.
void BingoGirdNode::UpdateSelectNodeData() {
    const std::int32_t room = PlayerGlobalData::gameNowPlayLevel;
    switch (itemType) {
        case BingoNodeType::None:
            PlayerGlobalData::getXpForNowBureau += 1;
            return;
        case BingoNodeType::Xp:
            PlayerGlobalData::getXpForNowBureau += XpOnCell;
            return;
        default:
            PlayerGlobalData::getXpForNowBureau += room;
            break;
    }
    switch (itemType) {
        case BingoNodeType::Coin:
            PlayerGlobalData::getCoinForNowBureau += CoinOnCell;
            break;
        case BingoNodeType::Diamond: {
            // The pool's count lives in the player data. A stored 4 becomes 5, pays the pool and
            // ends at 0, so the next diamond counts as 1 again and records a new first-diamond
            // time.
            const std::int32_t count = PlayerDataMannager::playerGameDiamonCount() + 1;
            PlayerDataMannager::playerGameDiamonCount(count);
            if (count == 1)
                PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(
                    std::to_string(engine::DateTime::Now().Ticks()));
            if (count == PoolDiamondsToWin) {
                // Must be read before the next statement puts the pool back to its starting
                // amount, or the win would pay that amount instead.
                PlayerGlobalData::getCoinForNowBureau += PlayerDataMannager::PlayerGameCoinForDiamon();
                PlayerDataMannager::PlayerGameCoinForDiamon(
                    PlayerDataMannager::PlayerStartGameCoinForDiamon());
                // Emptied where it pays out, not by the pool's animation: a fifth diamond daubed by a rocket or
                // left behind with the screen cannot hold the room's pool full.
                PlayerDataMannager::playerGameDiamonCount(0);
            }
            break;
        }
        case BingoNodeType::ZhuanShi:
            PlayerGlobalData::getZhuanShiForNowBureau += 1;
            break;
        case BingoNodeType::Box:
            PlayerDataMannager::getBoxForNowBureau += 1;
            break;
        case BingoNodeType::MapSprite:
            PlayerDataMannager::nowBureauGetPuzzle += 1;
            break;
        case BingoNodeType::AddBall_1:
            if (BingoGameUiCtrl* screen = BingoGameUiCtrl::instance()) screen->ToolsAddBingoNumber(1);
            break;
        default:
            break;
    }
}

void BingoGirdNode::ShowNodeSelect() {
    if (engine::GameObject* label = text.Get()) label->SetActive(false);
    if (engine::GameObject* marker = seleced.Get()) marker->SetActive(true);
}

// Goes by the current item type, so it has to run before the cell turns into BingoEffect, which
// has no case here and stays silent.
void BingoGirdNode::PlaySoundByType() {
    switch (itemType) {
        case BingoNodeType::None:
            Play(SoundType::daub);
            break;
        case BingoNodeType::Coin:
            Play(SoundType::daub_coin);
            break;
        case BingoNodeType::Xp:
            Play(SoundType::daub_xp);
            break;
        case BingoNodeType::Diamond:
        case BingoNodeType::ZhuanShi:
            Play(SoundType::daub_events);
            break;
        case BingoNodeType::AddTime:
            Play(SoundType::add_time);
            break;
        case BingoNodeType::Box:
        case BingoNodeType::MapSprite:
            Play(SoundType::daub_chest);
            break;
        default:
            break;
    }
}

// Runs step after seconds on whatever cell the grid then has at these indices, so no cell pointer
// is held meanwhile. Without a view now, or without the grid or cell later, step is dropped
// without notice; callers must not rely on it for work that has to happen.
void BingoGirdNode::Later(float seconds, std::function<void(BingoGirdNode&)> step) {
    engine::Transform* view = nodeObj.Get();
    if (!view) return;
    engine::Ref<BingoTimeGird> grid = owner;
    const std::int32_t h = hori, v = vert;
    auto run = [grid, h, v, step = std::move(step)] {
        if (BingoTimeGird* live = grid.Get())
            if (BingoGirdNode* cell = live->GetNode(h, v)) step(*cell);
    };
    SchudleManger::instance()->Schudle(SchudleManger::Action::Function(std::move(run), &view->gameObject()),
                                       seconds, &view->gameObject());
}

// With a delay of 0.5 the XP flies at 0.5 seconds and the item's reward at 2.0. The item type is
// read at both moments, so a cell that becomes BingoEffect in between plays no reward.
void BingoGirdNode::ShowSelectAnimation(float dealy) {
    Later(dealy, [](BingoGirdNode& cell) {
        if (BingoToolUiCtrl* layer = BingoToolUiCtrl::instance())
            layer->ShowFlyXp(cell.pos, PlayerGlobalData::gameNowPlayLevel);
        if (cell.itemType == BingoNodeType::None) return;
        cell.Later(1.5f, [](BingoGirdNode& later) { later.PlayRewardAnimation(); });
    });
}

// Only shows the reward; the counters are UpdateSelectNodeData's work. Cases that break share the
// icon's hiding at the end, while Diamond and Bingo return because their icon has to stay until a
// later step.
void BingoGirdNode::PlayRewardAnimation() {
    BingoToolUiCtrl* layer = BingoToolUiCtrl::instance();
    // Capturing this is fine only because flyIcon is called within this method and never stored.
    auto flyIcon = [this, layer] {
        if (layer) layer->ShowFlayAdd(pos, layer->GetFlyObj(itemType), "");
    };
    switch (itemType) {
        case BingoNodeType::Coin:
            flyIcon();
            if (layer) layer->ShowFlyCoin(pos, CoinOnCell);
            break;
        case BingoNodeType::Xp:
            flyIcon();
            Later(1.0f, [](BingoGirdNode& cell) {
                if (BingoToolUiCtrl* shown = BingoToolUiCtrl::instance())
                    shown->ShowFlyXp(cell.pos, XpOnCell);
            });
            break;
        case BingoNodeType::Diamond: {
            // May be kept by the tip and run later, so it captures the grid and indices and finds
            // the cell anew. The icon is hidden as the flight starts and stays in the cell while
            // the tip is up. Without an overlay the sound and the hiding still happen.
            auto flyToPool = [grid = owner, h = std::int32_t{hori}, v = std::int32_t{vert}] {
                BingoTimeGird* live = grid.Get();
                BingoGirdNode* cell = live ? live->GetNode(h, v) : nullptr;
                if (!cell) return;
                if (BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance())
                    overlay->ShowFlyDiamon(cell->pos);
                Play(SoundType::gem_move);
                cell->HideSmallTool();
            };
            // The pool's tip pauses a running round only; a first diamond daubed as the round ends flies
            // without it, so that its landing still starts the pool's countdown.
            BingoTimeReadingUICtrl* overlay = BingoTimeReadingUICtrl::instance();
            if (overlay && PlayerDataMannager::playerGameDiamonCount() == 1 &&
                PlayerDataMannager::gameState() != GameState::GameOver)
                overlay->ShowBoundPoolTip(flyToPool);
            else
                flyToPool();
            return;
        }
        case BingoNodeType::Bingo:
            flyIcon();
            // SetNodeItemType hides the item icon itself when it puts the effect in, so the icon
            // remains visible for these 1.5 seconds.
            Later(1.5f, [](BingoGirdNode& cell) { cell.SetNodeItemType(BingoNodeType::BingoEffect, true); });
            return;
        case BingoNodeType::AddTime:
            flyIcon();
            if (layer) layer->ShowTimeAddEffect(10);
            break;
        case BingoNodeType::ZhuanShi:
        case BingoNodeType::Box:
        case BingoNodeType::MapSprite:
        case BingoNodeType::AddBall_1:
            flyIcon();
            break;
        default:
            return;
    }
    HideSmallTool();
}

// Finds the icon by the name SetNodeItemType gave it, so both must use the same constant. The
// object is switched off, not destroyed.
void BingoGirdNode::HideSmallTool() {
    if (engine::Transform* view = nodeObj.Get())
        if (engine::Transform* icon = view->Find(m_SmallToolsName)) icon->gameObject().SetActive(false);
}

// Returns the created icon, or null when none was asked for, the effect is already set, or the
// template or view is absent. The type is recorded even when no icon results.
engine::GameObject* BingoGirdNode::SetNodeItemType(BingoNodeType type, bool isCreateObj) {
    const BingoNodeType previous = itemType;
    // AutoSelect1 only adds an icon; the cell keeps the item it had, and with it the reward.
    if (type != BingoNodeType::AutoSelect1) itemType = type;
    if (!isCreateObj) return nullptr;
    BingoToolUiCtrl* layer = BingoToolUiCtrl::instance();
    engine::GameObject* temp = layer ? layer->GetFlyObj(type) : nullptr;
    if (type == BingoNodeType::BingoEffect) {
        if (previous == BingoNodeType::BingoEffect) return nullptr;
        if (engine::GameObject* marker = seleced.Get()) marker->SetActive(false);
        if (engine::GameObject* label = text.Get()) label->SetActive(false);
        HideSmallTool();
    }
    engine::Transform* view = nodeObj.Get();
    if (!temp || !view) return nullptr;
    engine::GameObject* icon = ProjectCommonFunction::CreateObj(*temp, &view->gameObject(), true);
    if (!icon) return nullptr;
    icon->name = std::string(type == BingoNodeType::BingoEffect ? m_BingGoEffectName : m_SmallToolsName);
    icon->transform().SetAsFirstSibling();
    if (type == BingoNodeType::BingoEffect)
        icon->transform().localPosition = {0, 0, 0};
    else
        PlaceItemIcon(*icon);
    return icon;
}

// Gives the lower right corner, measured from the cell's centre, for rects with centred pivots. A
// 100 by 100 cell and an icon 40 by 40 after scaling give x = 50 - 20 - 4 = 26 and y = -26.
// Without either rect the icon goes to the centre.
engine::Vector3 BingoGirdNode::ItemIconPlace(const engine::GameObject& icon) const {
    constexpr float Margin = 4;
    engine::Transform* view = nodeObj.Get();
    const auto* cellRect = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const auto* iconRect = icon.GetComponent<engine::RectTransform>();
    if (!cellRect || !iconRect) return {0, 0, 0};
    const engine::Vector2 cell = cellRect->size();
    const engine::Vector2 shown = iconRect->size() * ItemIconScale;
    return {cell.x / 2 - shown.x / 2 - Margin, -(cell.y / 2 - shown.y / 2 - Margin), 0};
}

// ItemIconPlace works with ItemIconScale rather than the icon's actual scale, so the scale set
// here must be that same constant.
void BingoGirdNode::PlaceItemIcon(engine::GameObject& icon) const {
    icon.transform().localScale = {ItemIconScale, ItemIconScale, 1};
    icon.transform().localPosition = ItemIconPlace(icon);
}

// Slides the marker from startPos, a world position, onto the cell. It leaves itemState alone, so
// marking and crediting need SetNodeSelectd. Without a marker or view the callback runs at once,
// before this returns.
void BingoGirdNode::ShowSelectMoveAnimation(engine::Vector3 startPos, float time,
                                            std::function<void()> callback) {
    engine::GameObject* marker = seleced.Get();
    engine::Transform* view = nodeObj.Get();
    if (!marker || !view) {
        if (engine::GameObject* label = text.Get()) label->SetActive(false);
        if (callback) callback();
        return;
    }
    marker->transform().SetPosition(startPos);
    marker->SetActive(true);
    engine::MoveTo(marker->transform(), view->position(), time);
    // Waits as long as the tween, so the number stays visible until the marker arrives. If the
    // grid is gone by then, the callback does not run.
    Later(time, [callback = std::move(callback)](BingoGirdNode& cell) {
        if (engine::GameObject* label = cell.text.Get()) label->SetActive(false);
        if (callback) callback();
    });
}

// The sprite's file name is the enum entry's name, so renaming an entry also changes which asset
// is loaded. A value with no entry gives null.
std::shared_ptr<const engine::Sprite> BingoGirdNode::LoadSpriteByType(BingoNodeType type) {
    for (const auto& entry : engine::EnumValuesOf<BingoNodeType>())
        if (entry.value == type) return LoadSpriteByType(entry.name);
    return nullptr;
}

// Nothing is put between the two parts, so itemIconPath must bring its own trailing separator.
std::shared_ptr<const engine::Sprite> BingoGirdNode::LoadSpriteByType(std::string_view name) {
    return ResourceManager::instance()->LoadAsset<engine::Sprite>(
        "Sprite", std::string(PlayerGlobalData::itemIconPath) + std::string(name));
}
