/*
 * Writes small JSON templates to an asset folder, or parses them inline, instantiates them and
 * checks the resulting objects, component settings and console warnings. LifecycleProbe components
 * append their lifecycle calls to a shared log, which shows when objects wake relative to each
 * other and to the filling of their settings. Settings carries one field of each kind under test,
 * and its Awake keeps what a reference pointed at by then. Component types must be registered
 * under the name the JSON uses before a template with them is instantiated. The last tests copy
 * live objects instead of templates, using the same field lists.
 */
#include "engine/core/Template.h"

#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "LifecycleProbe.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"

namespace {

using enginetest::LifecycleProbe;
using enginetest::Log;
using enginetest::Record;
using Lines = std::vector<std::string>;

enum class Mode { Off, Slow, Fast };
// Lists the enumerators so that a setting can give a mode by name, such as "Slow", as well as by
// number, where 2 is Fast.
ENGINE_ENUM(Mode, Off, Slow, Fast)

struct Limits {
    // A nested object may give only some fields: {"high": 99} leaves low at this default.
    int low = 0;
    int high = 10;
    ENGINE_FIELDS(Limits, low, high)
};

// Every kind of setting the codec knows; Awake records what it saw, so the test proves settings and Refs
// arrive before Awake.
class Settings : public LifecycleProbe {
public:
    int count = 1;
    float speed = 1;
    bool loud = false;
    std::string label = "none";
    Mode mode = Mode::Off;
    Mode otherMode = Mode::Off;
    engine::Vector2 offset;
    engine::Vector3 where;
    engine::Color tint;
    engine::Color hexTint;
    std::vector<int> steps;
    std::vector<engine::Vector2> points;
    Limits limits;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> anchor;
    // A component reference is written as an object path too; the component of the Ref's type is
    // then taken from that object.
    engine::Ref<LifecycleProbe> peer;
    engine::Ref<engine::GameObject> missing;
    ENGINE_FIELDS(Settings, count, speed, loud, label, mode, otherMode, offset, where, tint, hexTint, steps, points,
                  limits, target, anchor, peer, missing)

    void Awake() override {
        // The base call keeps Settings in the shared log, so an object with this component also
        // shows up there as "<name>.Awake".
        LifecycleProbe::Awake();
        targetAtAwake = target ? target->name : "null";
    }
    // Holds a copy of the name, not a reference, so a target filled in after Awake would still
    // show here as "null".
    std::string targetAtAwake;
};

class TemplateTest : public enginetest::ProbeFixture {
protected:
    TemplateTest() : assets(dataDir / "assets") {
        // These names are what the "type" entries in the JSON are matched against.
        engine::ComponentRegistry::Register<LifecycleProbe>("LifecycleProbe");
        engine::ComponentRegistry::Register<Settings>("Settings");
    }
    enginetest::AssetFolder assets;
};

TEST_F(TemplateTest, InstantiateRunsAwakeDepthFirstDuringTheCall) {
    assets.Write("UI/Tree.tpl.json", R"({"name": "Root", "components": [{"type": "LifecycleProbe"}],
        "children": [
            {"name": "A", "components": [{"type": "LifecycleProbe"}],
             "children": [{"name": "A1", "components": [{"type": "LifecycleProbe"}]}]},
            {"name": "B", "components": [{"type": "LifecycleProbe"}]}]})");
    engine::GameObject* root = engine::Instantiate("UI/Tree");
    ASSERT_NE(root, nullptr);
    // Each object gets Awake and OnEnable together before its children, and A's whole branch wakes
    // before its sibling B. No Step has run yet, so all of this happens inside Instantiate.
    EXPECT_EQ(Log(), (Lines{"Root.Awake", "Root.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable",
                            "B.Awake", "B.OnEnable"}));
    EXPECT_EQ(root->transform().Find("A/A1")->gameObject().Path(), "Root/A/A1");
    // Clearing here leaves only what the next frame adds: Start is held back until the first Step
    // and then follows the same depth-first order.
    Log().clear();
    Step(1);
    EXPECT_EQ(Log(), (Lines{"Root.Start", "A.Start", "A1.Start", "B.Start"}));
}

TEST_F(TemplateTest, SettingsAndRefsArriveBeforeAwake) {
    // Holder comes before Other in the tree, yet refers to it and to its child. References can
    // therefore be resolved only once the whole tree exists, and still before the first Awake.
    // Their paths start at the template's root, not at Holder.
    assets.Write("T.tpl.json", R"({"name": "Root", "children": [
        {"name": "Holder", "components": [{"type": "Settings", "count": 7, "speed": 2.5, "loud": true,
            "label": "hi", "mode": 2, "otherMode": "Slow", "offset": [1, 2], "where": {"x": 3, "y": 4, "z": 5},
            "tint": [0.5, 0.25, 1], "hexTint": "#ff000080", "steps": [3, 2, 1], "points": [[0, 1], [2, 3]],
            "limits": {"high": 99}, "target": "Other/Deep", "anchor": "Other", "peer": "Other/Deep",
            "missing": "No/Such"}]},
        {"name": "Other", "children": [{"name": "Deep", "components": [{"type": "LifecycleProbe"}]}]}]})");
    engine::GameObject* root = engine::Instantiate("T");
    ASSERT_NE(root, nullptr);
    auto* s = root->transform().Find("Holder")->gameObject().GetComponent<Settings>();
    ASSERT_NE(s, nullptr);
    {
        engine::GameObject& deep = root->transform().Find("Other/Deep")->gameObject();
        EXPECT_EQ(s->target.Get(), &deep);
        // The same kind of path gives an object, its transform or a component, depending on the
        // Ref's type.
        EXPECT_EQ(s->anchor.Get(), root->transform().Find("Other"));
        EXPECT_EQ(s->peer.Get(), deep.GetComponent<LifecycleProbe>());
        EXPECT_FALSE(s->missing);
    }
    // Deep is created after Holder, so this name proves that even a forward reference is in place
    // when Holder wakes.
    EXPECT_EQ(s->targetAtAwake, "Deep");
    EXPECT_EQ(s->count, 7);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_TRUE(s->loud);
    EXPECT_EQ(s->label, "hi");
    // Given as the number 2 in the JSON, while otherMode is given by name.
    EXPECT_EQ(s->mode, Mode::Fast);
    EXPECT_EQ(s->otherMode, Mode::Slow);
    EXPECT_EQ(s->offset, (engine::Vector2{1, 2}));
    EXPECT_EQ(s->where, (engine::Vector3{3, 4, 5}));
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_EQ(s->tint, (engine::Color{0.5f, 0.25f, 1, 1}));
    // The last hex pair is alpha: 80 is 128, stored as 128/255.
    EXPECT_EQ(s->hexTint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(s->steps, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s->points, (std::vector<engine::Vector2>{{0, 1}, {2, 3}}));
    EXPECT_EQ(s->limits.low, 0);
    EXPECT_EQ(s->limits.high, 99);
    // An unresolved reference stays empty and warns, naming both the setting and the path; the
    // other seventeen settings must load without a message.
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "setting 'missing'"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "No/Such"));
}

TEST_F(TemplateTest, ABadSettingKeepsItsDefaultWithOneWarningNamingIt) {
    struct Case {
        // One member of the component's JSON object, pasted into the text below as it stands.
        const char* settings;
        const char* field;
    };
    // Each case has a single fault: a wrong type, a fraction for an int, too few numbers for a
    // vector, a bad hex digit, an unlisted enum name or an unknown key. In the steps case only the
    // second element is bad, yet the whole list has to stay empty, not become {1}.
    for (Case c : {Case{R"("count": "seven")", "count"}, Case{R"("count": 1.5)", "count"},
                   Case{R"("loud": "yes")", "loud"}, Case{R"("offset": [1])", "offset"},
                   Case{R"("hexTint": "#zz0000")", "hexTint"}, Case{R"("otherMode": "Warp")", "otherMode"},
                   Case{R"("steps": [1, "x"])", "steps"}, Case{R"("unknownKey": 1)", "unknownKey"},
                   Case{R"("target": 5)", "target"}}) {
        SCOPED_TRACE(c.settings);
        console.Clear();
        std::string text = std::string(R"({"name": "Holder", "components": [{"type": "Settings", )") + c.settings +
                           "}]}";
        std::string error;
        // A bad setting does not fail the parse; error is filled for faults in the template as a
        // whole.
        auto source = engine::Template::Parse(text, "Inline", error);
        ASSERT_NE(source, nullptr) << error;
        engine::GameObject* root = engine::Instantiate(*source);
        ASSERT_NE(root, nullptr);
        auto* s = root->GetComponent<Settings>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->count, 1);
        EXPECT_FALSE(s->loud);
        EXPECT_EQ(s->offset, (engine::Vector2{}));
        EXPECT_TRUE(s->steps.empty());
        EXPECT_FALSE(s->target);
        // The defaults above are checked for every case, so a fault in one field must not disturb
        // another, and it must not be reported twice.
        EXPECT_EQ(console.Count(engine::LogType::Warning), 1) << console.Text();
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, std::string("setting '") + c.field + "'"));
        // The warning leads to the faulty place through the template's name, the object's name and
        // the component type.
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Template 'Inline': 'Holder' (Settings)"));
        // Removes this case's object so that the scene does not fill up with Holders as the loop
        // goes on.
        engine::DestroyImmediate(root);
    }
}

TEST_F(TemplateTest, AnUnknownComponentTypeIsOneWarningAndTheRestLoads) {
    assets.Write("T.tpl.json", R"({"name": "Root", "components": [{"type": "Ghost"}, {"type": "LifecycleProbe"}],
        "children": [{"name": "Child", "components": [{"type": "LifecycleProbe"}]}]})");
    engine::GameObject* root = engine::Instantiate("T");
    ASSERT_NE(root, nullptr);
    // The probe listed after the unknown type on the same object still wakes, and so does the
    // child.
    EXPECT_EQ(Log(), (Lines{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "'Ghost'"));
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Template 'T'"));
}

TEST_F(TemplateTest, AMalformedOrMissingTemplateGivesNullAndOneWarningNamingThePath) {
    struct Case {
        const char* path;
        const char* text;  // null: no file
    };
    // In order: JSON cut short, a root that is an array, children given as an object instead of an
    // array, a component without a type, a wrong value two levels down, and no file.
    for (Case c : {Case{"Bad/Syntax", R"({"name": "x", )"}, Case{"Bad/NotObject", "[1, 2]"},
                   Case{"Bad/Children", R"({"children": {"name": "x"}})"},
                   Case{"Bad/Component", R"({"components": [{"settings": 1}]})"},
                   Case{"Bad/DeepChild", R"({"children": [{"children": [{"active": "yes"}]}]})"},
                   Case{"Bad/Missing", nullptr}}) {
        SCOPED_TRACE(c.path);
        console.Clear();
        if (c.text) assets.Write(std::string(c.path) + ".tpl.json", c.text);
        EXPECT_EQ(engine::Instantiate(c.path), nullptr);
        // The second request also gives null but adds no message, so a broken path is reported
        // once however often it is asked for.
        EXPECT_EQ(engine::Instantiate(c.path), nullptr);
        EXPECT_EQ(console.Count(), 1) << console.Text();
        EXPECT_TRUE(console.Contains(engine::LogType::Warning, c.path));
    }
    // Even the case with the fault in a grandchild leaves no half-built objects in the scene.
    EXPECT_TRUE(engine::SceneManager::GetRootObjects().empty());
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndRefsStayRelativeToTheirOwnRoot) {
    // "Icon" is a path from Item's root, and it has to keep that meaning when Item is placed
    // inside another template.
    assets.Write("UI/Item.tpl.json", R"({"name": "Item", "components": [{"type": "Settings", "count": 3,
        "target": "Icon"}], "children": [{"name": "Icon"}]})");
    // The second entry's settings are written in List, so its "First" is looked up from List's
    // root, while the "Icon" it inherits is looked up from its own copy of Item.
    assets.Write("UI/List.tpl.json", R"({"name": "List", "children": [
        {"template": "UI/Item", "name": "First"},
        {"template": "UI/Item", "name": "Second", "active": false,
         "components": [{"type": "Settings", "label": "second", "anchor": "First"}],
         "children": [{"name": "Extra"}]}]})");
    engine::GameObject* list = engine::Instantiate("UI/List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    engine::GameObject* first = list->GetChild(0);
    engine::GameObject* second = list->GetChild(1);
    EXPECT_EQ(first->name, "First");
    EXPECT_EQ(second->name, "Second");
    EXPECT_FALSE(second->activeSelf());
    ASSERT_EQ(second->componentCount(), 1);  // merged into the nested root's Settings
    auto* s = second->GetComponent<Settings>();
    // Only the fields named in the override change: count keeps Item's 3 and label takes List's
    // value.
    EXPECT_EQ(s->count, 3);
    EXPECT_EQ(s->label, "second");
    // Each copy has its own Icon, and the inherited reference must find the one in the second
    // copy, not the first.
    EXPECT_EQ(s->target.Get(), &second->transform().Find("Icon")->gameObject());
    EXPECT_EQ(s->anchor.Get(), &first->transform());
    // Children given beside a nested template are added to its own, so Icon and Extra both exist.
    EXPECT_NE(second->transform().Find("Extra"), nullptr);
    // The inactive copy has not woken yet.
    EXPECT_EQ(Log(), (Lines{"First.Awake", "First.OnEnable"}));
    EXPECT_EQ(console.Count(engine::LogType::Warning), 0) << console.Text();
}

TEST_F(TemplateTest, ATemplateThatIncludesItselfIsCutWithAWarning) {
    assets.Write("Loop.tpl.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
    engine::GameObject* root = engine::Instantiate("Loop");
    ASSERT_NE(root, nullptr);
    // Only the nested use is dropped; the outer object is still built, without a child.
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(console.Count(engine::LogType::Warning, "includes itself"), 1);
}

TEST_F(TemplateTest, ObjectsUnderAnInactiveParentWaitForActivation) {
    assets.Write("T.tpl.json", R"({"name": "Root", "components": [{"type": "LifecycleProbe"}]})");
    auto& parent = engine::GameObject::Create("Parent");
    parent.SetActive(false);
    engine::GameObject* root = engine::Instantiate("T", &parent);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &parent);
    // The object exists and is parented, but no lifecycle call is made while an ancestor is
    // inactive. Activating the parent then delivers the held-back Awake before OnEnable.
    EXPECT_TRUE(Log().empty());
    parent.SetActive(true);
    EXPECT_EQ(Log(), (Lines{"Root.Awake", "Root.OnEnable"}));
}

TEST_F(TemplateTest, TransformValuesComeFromTheTemplate) {
    std::string error;
    auto source = engine::Template::Parse(
        R"({"name": "A", "position": [10, 20], "rotation": 90, "scale": [2, 3, 4]})", "Inline", error);
    ASSERT_NE(source, nullptr) << error;
    engine::GameObject* a = engine::Instantiate(*source);
    // Two numbers are enough for a position; z is then 0.
    EXPECT_EQ(a->transform().localPosition, (engine::Vector3{10, 20, 0}));
    EXPECT_FLOAT_EQ(a->transform().localRotation, 90);
    EXPECT_EQ(a->transform().localScale, (engine::Vector3{2, 3, 4}));
}

}  // namespace

namespace {

// Left out of the registry on purpose by these tests, so a copy of an object that has it must go
// without it.
class Unregistered : public engine::Component {};

class Spawns : public engine::Component {
public:
    // Set from a template path in the JSON and holds the loaded template, not an object made from
    // it.
    std::shared_ptr<const engine::Template> childPrefab;
    ENGINE_FIELDS(Spawns, childPrefab)
};

TEST_F(TemplateTest, ATemplateSettingLoadsTheNamedTemplate) {
    engine::ComponentRegistry::Register<Spawns>("Spawns");
    assets.Write("UI/Item.tpl.json", R"({"name": "Item", "components": [{"type": "LifecycleProbe"}]})");
    assets.Write("UI/List.tpl.json", R"({"name": "List", "components": [{"type": "Spawns", "childPrefab": "UI/Item"}]})");
    engine::GameObject* list = engine::Instantiate("UI/List");
    ASSERT_NE(list, nullptr);
    auto* spawns = list->GetComponent<Spawns>();
    ASSERT_NE(spawns->childPrefab, nullptr);
    engine::GameObject* item = engine::Instantiate(*spawns->childPrefab, list);
    EXPECT_EQ(item->Path(), "List/Item");
    // List carries no probe, and Item is logged once: loading the setting creates nothing, only
    // the explicit Instantiate does.
    EXPECT_EQ(Log(), (Lines{"Item.Awake", "Item.OnEnable"}));
}

TEST_F(TemplateTest, InstantiatingAnObjectCopiesItsTreeAndPointsInnerRefsAtTheCopies) {
    auto& outside = engine::GameObject::Create("Outside");
    auto& root = engine::GameObject::Create("Root");
    auto& child = engine::GameObject::Create("Child", &root);
    auto& settings = root.AddComponent<Settings>();
    root.AddComponent<Unregistered>();
    child.AddComponent<LifecycleProbe>();
    child.transform().localPosition = {4, 5};
    settings.count = 5;
    settings.points = {{1, 1}};
    // This target and the peer lie inside the copied tree and must be redirected to the copies;
    // the anchor lies outside and must go on pointing at the same transform.
    settings.target = &child;
    settings.anchor = &outside.transform();
    settings.peer = child.GetComponent<LifecycleProbe>();
    // Adding the components above already woke them, so their entries are dropped to leave only
    // the copy's.
    Log().clear();

    engine::GameObject* copy = engine::Instantiate(root, &child);  // into its own tree: listed before copying
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Path(), "Root/Child/Root");
    // Root is logged because Settings derives from LifecycleProbe; the unregistered component adds
    // nothing.
    EXPECT_EQ(Log(), (Lines{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
    auto* copied = copy->GetComponent<Settings>();
    ASSERT_NE(copied, nullptr);
    engine::GameObject& copiedChild = copy->transform().Find("Child")->gameObject();
    EXPECT_EQ(copied->count, 5);
    EXPECT_EQ(copied->points, settings.points);
    EXPECT_EQ(copied->target.Get(), &copiedChild);
    // The reference was already filled in when the copy's Awake ran.
    EXPECT_EQ(copied->targetAtAwake, "Child");
    EXPECT_EQ(copied->peer.Get(), copiedChild.GetComponent<LifecycleProbe>());
    EXPECT_EQ(copied->anchor.Get(), &outside.transform());
    EXPECT_EQ(copiedChild.transform().localPosition, (engine::Vector3{4, 5}));
    // The source child now holds the new copy, but its own copy has no children: the tree was
    // fixed before the copy was attached, which also keeps the copying from going on without end.
    EXPECT_EQ(copiedChild.childCount(), 0);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    // The component that cannot be copied is named in one warning, and the rest of the tree is
    // copied all the same.
    EXPECT_EQ(console.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(console.Contains(engine::LogType::Warning, "Unregistered"));
}

}  // namespace
