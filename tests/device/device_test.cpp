/*
 * Drives toasts, dialogs, sharing, address opening, the device id, sounds and analytics in a
 * launched game. Callbacks note their names in one vector, so a test sees which of them ran, in
 * what order and how often.
 */
#include "hub/analytics.h"
#include "support/fake_device.h"
#include "support/game_test.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace zorvat {
namespace {

using testing::ElementsAre;

class DeviceTest : public GameTest {
protected:
    // Launches without logging in; a test that needs the lobby calls logIn itself.
    DeviceTest() { launch(); }

    // The callback captures the fixture, so it must not run after the test has ended.
    std::function<void()> answer(std::string name) {
        return [this, name] { answers.push_back(name); };
    }

    std::vector<std::string> answers;
};

TEST_F(DeviceTest, AToastReplacesTheLastOneAndLeavesAfterItsTime) {
    GS::ShowToastMsg("First", 2);
    step(1s);
    GS::ShowToastMsg("<b>Second</b>", 3);
    // The first toast was due to go 1 s into the second and must not take it along. The second
    // lasts 3 s, so it is there at 2.9 s and gone at 3.4 s.
    step(2.9s);
    // The tags show as typed, not as markup.
    EXPECT_THAT(texts("ToastBubble"), ElementsAre("<b>Second</b>"));
    step(0.5s);
    EXPECT_FALSE(sees("Second"));
}

/// The toast on screen, if any.
const QQuickItem* toast() {
    const std::vector<Node> shown = Stage::layer(Layer::Device).children();
    return shown.empty() ? nullptr : shown.back().item();
}

// Multiplies the opacities up through the parents, as they are drawn: 0.5 inside 0.5 gives 0.25,
// and a hidden ancestor gives 0.
double seenOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

// The lobby's winner ticker drops to the top edge as well, where the two texts would run through each other.
TEST_F(DeviceTest, AToastHidesWhatLiesUnderItFromItsFirstFrameToItsLast) {
    logIn();
    const auto inside = [](const QRectF& place) {
        // Within its rounded corners.
        return Stage::window().grabWindow().copy(place.adjusted(24, 2, -24, -2).toRect());
    };
    GS::ShowToastMsg("Successfully !", 2);
    step(0.5s);
    const QRectF place = toast()->mapRectToScene(toast()->boundingRect());
    // The reference picture: the toast with no ticker text beneath it.
    const QImage overLobby = inside(place);
    step(3s);

    receive("winnerNotification", "{'pp': '3', 'message': 'Basalt won 12,500 chips!'}"_j);
    step(1s);
    // If the two did not overlap, the comparison below would prove nothing.
    ASSERT_TRUE(find("msgTxt")->rect.intersects(place));
    GS::ShowToastMsg("Successfully !", 2);
    int framesShown = 0;
    bool compared = false;
    // Goes frame by frame, so that even one translucent frame is caught, and runs past the toast's
    // 2 s to cover its leaving.
    for (Seconds passed = 0s; passed < 2.5s; passed += frameTime) {
        stepFrame();
        if (const QQuickItem* shown = toast(); shown && seenOpacity(shown) > 0) {
            ++framesShown;
            ASSERT_EQ(seenOpacity(shown), 1) << "at " << passed.count() << " s";
        }
        // Compared once, 0.5 s in like the reference. Equal pixels mean that the ticker does not
        // show through.
        if (passed >= 0.5s && !std::exchange(compared, true))
            EXPECT_TRUE(inside(place) == overLobby);
    }
    // Keeps the checks in the loop from passing merely because no toast came up.
    EXPECT_GT(framesShown, 100);
}

TEST_F(DeviceTest, TapsPassThroughAToast) {
    const Node below =
        fromQml("Item { anchors.fill: parent; Tappable { objectName: 'below'; width: parent.width; height: 72 } }");
    // Placed on the toast's own layer before the toast is made, so that the toast lies in front of
    // it.
    below.setParent(Stage::layer(Layer::Device));
    below.find<Button>("below").onClick(answer("tapped"));
    GS::ShowToastMsg("In the way", 2);
    step(0.5s);
    tap("below");
    EXPECT_THAT(answers, ElementsAre("tapped"));
}

TEST_F(DeviceTest, ADialogGivesOneAnswerAndTheBackKeyDeclinesTheFrontmost) {
    GS::OnDialogConfirm("Leave", "Are you sure?", "Yes", "No", answer("yes"), answer("no"));
    GS::OnDialogConfirm("Stay", "Really?", "Stay on", "Go", answer("stay"), answer("go"));
    step(1s);
    pressBack();
    // This press comes while the front dialog is leaving and must not reach the one behind: "no"
    // is never noted. The same holds for the press after Yes.
    pressBack();
    step(1s);
    tap("Yes");
    pressBack();
    step(1s);
    EXPECT_THAT(answers, ElementsAre("go", "yes"));
    EXPECT_THAT(texts("DialogBox"), testing::IsEmpty());
}

TEST_F(DeviceTest, AnInfoDialogHasOneButtonAndNeedsNoCallback) {
    GS::OnDialogInfo("Hello", "Welcome back", "OK");
    step(1s);
    EXPECT_FALSE(canTap("decline"));
    // Without a callback, the button has only to close the dialog.
    tap("OK", "DialogBox");
    step(1s);
    EXPECT_FALSE(sees("Welcome back"));
}

TEST_F(DeviceTest, TheShareSheetOffersItsTextForCopying) {
    const auto clipboard = fake<FakeClipboard>();
    gs().share("<b>Join</b> me");
    step(1s);
    EXPECT_TRUE(sees("Zorvat1.0", "SharePanel"));
    EXPECT_TRUE(sees("stand-in", "SharePanel"));
    tap("copy");
    step(1s);
    // The copy keeps its tags, and the sheet closes after it.
    EXPECT_EQ(clipboard->text, "<b>Join</b> me");
    EXPECT_FALSE(sees("Join"));
}

TEST_F(DeviceTest, OnlyWebStoreAndMailAddressesOpen) {
    const auto opener = fake<FakeAddressOpener>();
    // A scheme counts in capitals too, and each address must come through unchanged, even with a
    // space in it.
    const std::vector<std::string> allowed{"http://a.test/x y", "HTTPS://a.test", "market://details?id=a",
                                           "mailto:a@a.test"};
    for (const std::string& address : allowed)
        opener->open(address);
    // Some are near misses: "httpx" only begins like an allowed scheme, and the smb address only
    // ends in one.
    for (const char* address :
         {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "smb://a.test/http", "httpx://a"})
        opener->open(address);
    EXPECT_EQ(opener->opened, allowed);
}

TEST_F(DeviceTest, TheDeviceIdIsMadeOnce) {
    const std::string id = DeviceInfo::Inst->uniqueId();
    EXPECT_FALSE(id.empty());
    // Opens the same data folder again, which the id must outlast.
    Files::openData(std::filesystem::path(Files::data()));
    EXPECT_EQ(DeviceInfo::Inst->uniqueId(), id);
}

TEST_F(DeviceTest, SoundsFollowTheSetting) {
    for (const bool on : {true, false}) {
        gs().isSound = on;
        gs().PlaySFX(Sfx::Win);
        gs().playClip("chips");
    }
    // One of each, from the round with sound on; the round with it off adds nothing.
    EXPECT_THAT(sounds, ElementsAre("win", "chips"));
}

TEST_F(DeviceTest, AnalyticsEventsNeedANetwork) {
    Owner adapter;
    adapter.listen(Analytics::onEvent, [this](std::string_view name, const Json& data) {
        answers.push_back(std::string(name) + toText(data));
    });
    GS::CustomeEvents("Online", nullptr);
    fake<FakeDevice>()->online = false;
    GS::CustomeEvents("Offline");
    // Null data reaches the listener as an empty object, and the offline event does not reach it
    // at all.
    EXPECT_THAT(answers, ElementsAre("Online{}"));
}

} // namespace
} // namespace zorvat
