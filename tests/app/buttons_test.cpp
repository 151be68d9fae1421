#include "device/pictures.h"
#include "engine/core/qt_text.h"
#include "engine/quick/bridge.h"
#include "engine/scene/node_state.h"
#include "hub/promotional_detail.h"
#include "lobby/profile/avatar_rend.h"
#include "rewards/store/store_ui.h"
#include "support/fake_device.h"
#include "support/game_test.h"
#include "teams/rooms/room_seat.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Every button of every template is pressed, on the template as the game makes it, and the id it passes
// must reach a handler: the engine reports an id that no handler takes, and the fixture refuses that.

namespace zorvat {
namespace {

constexpr std::string_view report = "Unhandled button";
constexpr std::string_view madeUpId = "no-such-button";

/// The kit's buttons: each passes a text `action` and has a `clicked` signal.
bool isButton(const QQuickItem& item) {
    const QMetaObject& meta = *item.metaObject();
    const int action = meta.indexOfProperty("action");
    return action >= 0 && meta.property(action).typeId() == QMetaType::QString && meta.indexOfSignal("clicked()") >= 0;
}

std::vector<QPointer<QQuickItem>> buttonsOf(const Node& root) {
    std::vector<QPointer<QQuickItem>> buttons;
    for (QQuickItem* item : breadthFirst(root.item())) {
        if (isButton(*item))
            buttons.emplace_back(item);
    }
    return buttons;
}

std::string actionOf(const QQuickItem& button) { return button.property("action").toString().toStdString(); }

/// Whether the press goes to an `onClick` of its own, or, without an id, nowhere: a toggle, or a button
/// whose creator gives it its handler.
bool passesNoId(const QQuickItem& button) {
    const NodeState* state = existingState(&button);
    return (state && state->clicked.hasListeners()) || actionOf(button).empty();
}

/// What the game gives these before a player can press anything, when a bare instance lacks it.
struct Making {
    /// Before the instance is made.
    std::function<void()> before;
    /// Makes it as the game does, in place of a bare instance.
    std::function<void()> open;
    /// Once it is made.
    std::function<void(Component&)> after;
};

const std::map<std::string, Making, std::less<>>& makings() {
    static const std::map<std::string, Making, std::less<>> all{
        {"AvatarRend",
         {.after = [](Component& cell) { static_cast<AvatarRend&>(cell).setDetails(GS::Inst->AvatarVoList[0]); }}},
        {"CropperPanel",
         {.open =
              [] {
                  QImage photo(64, 48, QImage::Format_ARGB32);
                  photo.fill(Qt::white);
                  Cropper::Inst->crop(Sprite(photo), Cropper::Shape::Square, [](const Sprite&) {});
              }}},
        {"PromotionalUI", {.before = [] { GS::Inst->promotionalDetail = std::make_shared<PromotionalDetail>(); }}},
        {"RoomSeat", {.after = [](Component& seat) { static_cast<RoomSeat&>(seat).place(0, 4, [] {}); }}},
        {"StoreUI",
         {.before =
              [] {
                  GS::Inst->mychatPacks = {ChatMessage(R"({'_id': 'c1', 'title': 'Hello'})"_j)};
                  GS::Inst->myemojiPacks = {ChatEmoji(R"({'_id': 'e1'})"_j)};
              },
          .after = [](Component& store) { static_cast<StoreUI&>(store).Init("chatPack"); }}},
    };
    return all;
}

/// The web view and the camera load on first use, and their own tests open them.
bool loadsOnFirstUse(std::string_view templateName) {
    const std::string source = Files::read(fmt::format(":/Zorvat/{}.qml", templateName)).value_or("");
    return contains(source, "import QtWebEngine") || contains(source, "import QtMultimedia");
}

std::vector<std::string> templateNames() {
    std::vector<std::string> names;
    for (const Components::Binding& binding : Components::bindings()) {
        if (!loadsOnFirstUse(binding.templateName))
            names.push_back(binding.templateName);
    }
    std::ranges::sort(names);
    return names;
}

const Components::Binding& bindingOf(std::string_view name) {
    return *std::ranges::find(Components::bindings(), name, &Components::Binding::templateName);
}

/// The instance that the running game keeps of a screen that is always there.
Node liveInstance(std::string_view templateName) {
    for (QQuickItem* item : breadthFirst(Stage::window().contentItem())) {
        const NodeState* state = existingState(item);
        if (state && !state->components.empty() && item->property("templateName").toString() == toQt(templateName))
            return Node(item);
    }
    return {};
}

/// Takes the camera's part, which the sanitizer's leak check cannot follow into Qt Multimedia.
struct NoCamera : Camera {
    void capture(int, PathCallback saved) override { saved({}); }
};

class EveryButton : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        fake<NoCamera>();
        logIn();
        forgetSent();
        live = static_cast<bool>(liveInstance(GetParam()));
    }

    /// The template as the running game has it, or a new instance of it on the popups' layer.
    Node instance() {
        if (live)
            return liveInstance(GetParam());
        const auto making = makings().find(GetParam());
        const Making how = making == makings().end() ? Making() : making->second;
        if (how.before)
            how.before();
        if (how.open) {
            how.open();
            made_.push_back(liveInstance(GetParam()));
        } else {
            const Components::Binding& binding = bindingOf(GetParam());
            made_.push_back(Components::attachToNew(Node::create(binding.templateName, Stage::layer(Layer::Popups)),
                                                    binding.factory)
                                ->node());
        }
        if (how.after)
            how.after(*Components::on(made_.back()).front());
        stepFrame();
        return made_.back();
    }

    void cleanUp() {
        for (Node& node : std::exchange(made_, {})) {
            if (node)
                node.destroy();
        }
        step(1s);
    }

    static std::size_t reports() {
        return std::ranges::count_if(Log::recent(), [](const Log::Line& line) { return contains(line.text, report); });
    }

    /// The game keeps an instance of this template all the time.
    bool live = false;

private:
    std::vector<Node> made_;
};

TEST_P(EveryButton, PassesAnIdThatItsScreenHandles) {
    // These handlers take the id and then fail for want of what a bare instance lacks: the screen that
    // makes the cell, or the answer of the call that shows the sheet. The next test shows that no failure
    // comes before the id is looked at.
    static const std::set<std::string, std::less<>> lackTheirMaker{
        "AvatarRend",  "BuddieCell",   "EmojiCell",          "TeamItem",
        "CameraPanel", "GalleryPanel", "TestAccountChooser", "TestAdCard",
    };
    if (lackTheirMaker.contains(GetParam()))
        allowLogged("Handler failed");

    const std::vector<QPointer<QQuickItem>> first = buttonsOf(instance());
    // The same id to the same class takes the same branch: one of a hundred avatars stands for all.
    std::set<std::pair<std::string, std::string>> pressed;
    std::vector<std::size_t> toPress;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!passesNoId(*first[i]) &&
            pressed.emplace(Components::above(Node(first[i].data()))->className(), actionOf(*first[i])).second)
            toPress.push_back(i);
    }
    cleanUp();
    for (const std::size_t i : toPress) {
        // A screen that is always there takes the presses one after another; any other is made anew for
        // each, so that no press follows another's close.
        const std::vector<QPointer<QQuickItem>> buttons = live ? first : buttonsOf(instance());
        ASSERT_EQ(buttons.size(), first.size()) << "the template made a different number of buttons";
        if (!buttons[i])
            continue;
        QQuickItem& button = *buttons[i];
        SCOPED_TRACE(fmt::format("the button \"{}\" ({})", actionOf(button), button.objectName().toStdString()));
        const std::size_t before = reports();
        // Where a tap hands the id to the engine, whether or not the button can be seen now.
        Bridge().act(&button, toQt(actionOf(button)));
        EXPECT_EQ(reports(), before) << "no handler takes its id";
        stepFrame();
        cleanUp();
    }
}

// Without this, the test above could not fail: every handler hands on an id that it does not know.
TEST_P(EveryButton, ReportsAnIdThatNoHandlerTakes) {
    std::set<Component*> handlers;
    for (const QPointer<QQuickItem>& button : buttonsOf(instance())) {
        if (!passesNoId(*button))
            handlers.insert(Components::above(Node(button.data())));
    }
    for (Component* handler : handlers) {
        SCOPED_TRACE(handler->className());
        expectLogged(fmt::format("{} \"{}\"", report, madeUpId));
        const std::size_t before = reports();
        Components::act(*handler, madeUpId);
        EXPECT_EQ(reports(), before + 1) << "it swallows an id that it does not know";
    }
    cleanUp();
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryButton, testing::ValuesIn(templateNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace zorvat
