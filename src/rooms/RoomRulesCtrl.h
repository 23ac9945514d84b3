#pragma once
// Gives the one game-screen template the current room's rules. The router opens
// the same window for every room; this component, listed on the window's root
// before any screen component, reads the room's "theme" in the room table and,
// by the rules its settings list for that theme, puts the room's screen
// component on the root and the room's card component on the card template, and
// nests the room's own content under "GameContent", the card template and its
// cell template, before the screen wakes and deals the cards. A theme it has no
// rules for plays by fallbackTheme's. Owned by the window; it acts once, while
// the window is built.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"

class RoomRulesCtrl : public engine::Component {
public:
    using Templates = std::vector<std::shared_ptr<const engine::Template>>;
    struct RoomRules {
        std::string theme;                    // the room table's "theme"
        std::string screen;                   // the screen component's type name
        std::string card;                     // the card component's type name
        Templates screenContent;              // nested under "GameContent"
        Templates cardContent;                // nested under the card template
        Templates cellContent;                // nested under the cell template "Grid/GirdItem"
        std::vector<std::string> cardHidden;  // children of the card template the room's pieces replace
        ENGINE_FIELDS(RoomRules, theme, screen, card, screenContent, cardContent, cellContent, cardHidden)
    };

    static constexpr std::string_view CardTemplatePath =
        "GameContent/CardScrollRect/CardView/CardCotant/Panel";

    std::vector<RoomRules> rooms;
    std::string fallbackTheme = "VdioBingo";
    ENGINE_FIELDS(RoomRulesCtrl, rooms, fallbackTheme)

    // The current room's theme; fallback when the room table has none for it.
    static std::string CurrentTheme(const std::string& fallback);
    const RoomRules* RulesFor(const std::string& theme) const;

    void Awake() override;

private:
    // Replaces every component of kind Base on object that is not of typeName by
    // one that is.
    template <class Base>
    static void UseComponent(engine::GameObject& object, const std::string& typeName);
    static void Nest(const Templates& templates, engine::Transform* parent);
};
