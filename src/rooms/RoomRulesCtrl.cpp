/*
 * Turns the current theme into a set of rules and applies it to the window in one pass. The card
 * template is put to sleep first, then stripped of replaced children, filled with room content and
 * given its card component; the root's screen component comes last. A missing card template skips
 * only the card's part.
 */
#include "rooms/RoomRulesCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/HashJsonExtensions.h"
#include "player/PlayerGlobalData.h"
#include "round/BingoGamePlaneCtrl.h"
#include "round/BingoGameUiCtrl.h"

std::string RoomRulesCtrl::CurrentTheme(const std::string& fallback) {
    const Hashtable* room = PlayerGlobalData::GetLevelDataBylevel(PlayerGlobalData::gameNowPlayLevel);
    std::optional<std::string> theme = HashJsonExtensions::GetString(room, "theme");
    return theme && !theme->empty() ? *theme : fallback;
}

const RoomRulesCtrl::RoomRules* RoomRulesCtrl::RulesFor(const std::string& theme) const {
    for (const RoomRules& rules : rooms)
        if (rules.theme == theme) return &rules;
    return nullptr;
}

// Matches by exact registered name, so a component of a class derived from the wanted one is still
// replaced. The first match is kept with its settings and further ones are destroyed. An empty
// name leaves the object as it was.
template <class Base>
void RoomRulesCtrl::UseComponent(engine::GameObject& object, const std::string& typeName) {
    if (typeName.empty()) return;
    bool present = false;
    for (Base* existing : object.GetComponents<Base>()) {
        if (engine::ComponentRegistry::NameOf(*existing) == typeName && !present) {
            present = true;
            continue;
        }
        engine::DestroyImmediate(existing);
    }
    // The old components are already gone here, so a name the registry doesn't know leaves the
    // object with no Base component and only this warning.
    if (!present && !object.AddComponent(typeName))
        engine::Console::Warning("RoomRulesCtrl on '" + object.name + "': no component type '" + typeName +
                                 "'; register it in the rooms layer");
}

void RoomRulesCtrl::Nest(const Templates& templates, engine::Transform* parent) {
    if (!parent) return;
    for (const auto& content : templates)
        if (content) engine::Instantiate(*content, &parent->gameObject());
}

void RoomRulesCtrl::Awake() {
    const std::string theme = CurrentTheme(fallbackTheme);
    const RoomRules* rules = RulesFor(theme);
    // When the fallback theme has no rules either, the window keeps the components it was built
    // with.
    if (!rules) rules = RulesFor(fallbackTheme);
    if (!rules) return;
    engine::Transform* card = transform().Find(CardTemplatePath);
    if (card) {
        // The template stays asleep: only its copies, the round's cards, wake.
        card->gameObject().SetActive(false);
        for (const std::string& path : rules->cardHidden)
            if (engine::Transform* child = card->Find(path)) child->gameObject().SetActive(false);
        Nest(rules->cardContent, card);
        Nest(rules->cellContent, card->Find("Grid/GirdItem"));
        UseComponent<BingoGamePlaneCtrl>(card->gameObject(), rules->card);
    }
    Nest(rules->screenContent, transform().Find("GameContent"));
    UseComponent<BingoGameUiCtrl>(gameObject(), rules->screen);
}
