/*
 * Tests the life of a component: the order of its hooks, the end of its pending work when it is
 * destroyed, the path of a button's id and the binding of fields to named items. The hooks and
 * callbacks write words into one shared list, and each test compares that list whole, so a
 * callback that runs too late shows up as an extra word.
 */
#include "support/screen_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Both buttons lie inside "inner", which gets a component of its own, so their ids pass through
// that one before they reach the panel.
constexpr auto panelSource = R"(Item {
    objectName: "Panel"; anchors.fill: parent
    Label { objectName: "title" }
    Item {
        objectName: "inner"; width: 400; height: 100
        Row { GameButton { action: "press"; text: "Press" } GameButton { action: "stray"; text: "Stray" } }
    }
})";

// Outside the panel, so a callback that wrongly outlives its panel can still write here and be
// noticed.
std::vector<std::string> trace;

// Handles no action, so the ids it gets go on to the component around it.
struct Inner : Component {};

// Writes down each hook but only counts its updates, which keeps the list independent of the
// number of frames.
struct Panel : Service<Panel> {
    void onCreate() override { trace.emplace_back("create"); }
    void onEnable() override { trace.emplace_back("enable"); }
    void onStart() override { trace.emplace_back("start"); }
    void onDisable() override { trace.emplace_back("disable"); }
    void onDestroy() override { trace.emplace_back("destroy"); }
    void onPause(bool) override { trace.emplace_back("pause"); }
    void onUpdate() override { ++frames; }
    // Ids other than "press" go to the base class, which reports them.
    void onAction(std::string_view id) override { id == "press" ? pressed() : Component::onAction(id); }

    // Ends its own panel between two waits. The sequence must not resume after the second one, so
    // the last line must never run.
    Sequence endMidway() {
        co_await delay(0.1s);
        endHere();
        co_await delay(0.1s);
        trace.emplace_back("sequence went on");
    }

    /// Goes on using itself, as a careless handler would.
    void endHere() {
        // The object must stay usable until this method returns, and the work scheduled after this
        // call must never run.
        destroy();
        title.setText(std::to_string(frames));
        after(0s, [] { trace.emplace_back("scheduled after the end"); });
        title.tween().then([] { trace.emplace_back("tweened after the end"); });
    }

    // Fields are bound by name while the panel is built, in the order they are declared, and a
    // missing or mistyped item throws there.
    Label title{this, "title"};
    Attached<Inner> inner{this, "inner"};
    // Has to be set before "press" is tapped, as calling an empty function throws.
    std::function<void()> pressed;
    int frames = 0;
};

class ComponentTest : public ScreenTest {
protected:
    // The list is global, so words from the test before would otherwise remain.
    ComponentTest() { trace.clear(); }
};

TEST_F(ComponentTest, HooksFollowTheHierarchy) {
    const Node parent = fromQml("Item {}");
    const Node node = fromQml(panelSource);
    node.setParent(parent);
    const Ref<Panel> panel = attach<Panel>(node);
    EXPECT_EQ(Panel::Inst, panel);
    stepFrame();
    // A scale of zero does not disable the panel, but hiding its parent does. Of the three frames
    // stepped here, two are therefore counted.
    parent.setScale(0);
    stepFrame();
    parent.hide();
    stepFrame();
    EXPECT_EQ(panel->frames, 2);

    parent.show();
    Stage::setPaused(true);
    stepFrame();
    // Destroying the parent takes the child with it: the panel is disabled first and then
    // destroyed, and both its instance and the node handle turn empty.
    parent.destroy();
    EXPECT_FALSE(Panel::Inst);
    EXPECT_FALSE(node);
    EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "disable", "enable", "pause", "disable", "destroy"));
}

TEST_F(ComponentTest, NothingRunsAfterItIsDestroyedMidway) {
    Event<> event;
    // Each entry destroys the panel from inside a different kind of callback, while the code that
    // made the call is still running.
    const std::map<std::string, std::function<void(Panel&)>> ways{
        {"tween", [](Panel& panel) { panel.title.tween().scale(2).over(0.2s).onStep([&] { panel.endHere(); }); }},
        {"delayed call", [](Panel& panel) { panel.after(0.1s, [&] { panel.endHere(); }); }},
        {"repeating call", [](Panel& panel) { panel.every(0.1s, [&] { panel.endHere(); }); }},
        {"sequence", [](Panel& panel) { panel.start(panel.endMidway()); }},
        {"event",
         [&](Panel& panel) {
             panel.listen(event, [&] { panel.endHere(); });
             // Added after the handler that destroys the panel, so it must be skipped within the
             // very same call of the event.
             panel.listen(event, [] { trace.emplace_back("second handler"); });
             event();
         }},
        {"own button",
         [&](Panel& panel) {
             panel.pressed = [&] { panel.endHere(); };
             tap("press");
         }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        Panel& panel = *attach<Panel>(fromQml(panelSource));
        stepFrame();
        // Drops the words of the start, which leaves only those of the end to compare.
        trace.clear();
        // This call and the tween below are due at 0.5 s, after the panel has ended but within the
        // second stepped below. They would show if they were not cancelled.
        panel.after(0.5s, [] { trace.emplace_back("delayed call"); });
        panel.node().tween().fade(0.5).over(0.5s).then([] { trace.emplace_back("tween"); });

        end(panel);
        step(1s);
        // The event outlives the panel, so calling it again shows that no handler is left on it.
        event();
        EXPECT_FALSE(Panel::Inst);
        EXPECT_THAT(trace, ElementsAre("disable", "destroy"));
    }
}

// An id that no handler takes is a fault of the program, and the tests refuse the line.
TEST_F(ComponentTest, AnIdThatNoHandlerTakesIsReported) {
    attach<Panel>(fromQml(panelSource));
    fromQml("GameButton { y: 300; action: 'lost'; text: 'Lost' }");
    stepFrame();

    // The field hands the id on to the panel it is attached inside, which knows it no more.
    expectLogged(R"(Unhandled button "stray" on Panel)");
    tap("stray");
    expectLogged(R"(Unhandled button "lost" on an item without a component)");
    tap("lost");
}

TEST_F(ComponentTest, AMissingOrMistypedFieldIsNamed) {
    const auto bind = [](std::string_view body) {
        // Returns a function because the matcher has to make the call itself to catch what it
        // throws.
        return [=] { attach<Panel>(fromQml(fmt::format("Item {{ objectName: 'Broken'; {} }}", body))); };
    };
    // Both fields are missing here. "title" is the one named because it is declared first.
    EXPECT_THAT(bind(""), ThrowsMessage<std::logic_error>(HasSubstr("Broken has no field \"title\"")));
    EXPECT_THAT(bind("Item { objectName: 'title' }"),
                ThrowsMessage<std::logic_error>(HasSubstr("field \"title\" of Broken is not a Label")));
    // Binding fails before onCreate, so no hook has run.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(ComponentTest, TheNewestClaimTakesTheBackKey) {
    Owner screen, dialog;
    screen.listen(Stage::onBackKey, [] { trace.emplace_back("screen"); });
    // The claim is newer than the screen's listener and takes the key alone. Once its owner
    // cancels it, the next press reaches the screen again.
    Stage::claimBackKey(dialog, [] { trace.emplace_back("dialog"); });
    pressBack();
    dialog.cancelAll();
    pressBack();
    EXPECT_THAT(trace, ElementsAre("dialog", "screen"));
}

} // namespace
} // namespace zorvat
