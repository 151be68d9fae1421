/*
 * Checks the popups for creating and joining private tables, the chooser that leads to them, and
 * the combined popup. Each test makes its choices by taps and compares the request sent and the
 * analytics events recorded. When a watch-ad flag is set and a video is ready, the request is held
 * back until finishVideo gives the reward; otherwise it goes out at once. The isPrivate flag
 * decides whether a table is asked for as private, and in the combined popup also which request is
 * used.
 */
#include "lobby/tables/private_table.h"

#include "hub/analytics.h"
#include "lobby/dashboard_ui.h"
#include "lobby/tables/create_table.h"
#include "lobby/tables/join_table.h"
#include "lobby/tables/private_ui.h"
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PrivateTableTest : public GameTest {
protected:
    PrivateTableTest() {
        logIn();
        // 150 chips become the upper end of the wager slider.
        gs()._myDetail.chips = 150;
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        gs()._config.anyOneAd = true;
        listener.listen(Analytics::onEvent, [this](std::string_view name, const Json&) { events.emplace_back(name); });
        // Drops what the login sent, so that later checks see only the requests of the test.
        forgetSent();
    }

    static void open(std::string_view type) {
        tap(type, "DashboardUI");
        step(1s);
    }

    template <class Popup>
    static void open() {
        // Puts the popup straight onto the lobby, without a tap on a button.
        create<Popup>(DashboardUI::Inst->node());
        step(1s);
    }

    // Drags from the middle to the right edge, which gives the highest wager whatever the slider's
    // size.
    static void slideToTheEnd() {
        const QRectF slider = find("betSlider").value().rect;
        Probe::drag(slider.center(), {slider.right(), slider.center().y()});
    }

    Ref<FakeAdNetwork> ads;
    std::vector<std::string> events;
    // Declared after events and so destroyed before it, because the callback writes into that
    // vector.
    Owner listener;
};

TEST_F(PrivateTableTest, CreateSendsTheChoicesAndVanishesAtOnce) {
    open("createTable");
    EXPECT_EQ(find("betValueTxt").value().text, "10");
    slideToTheEnd();
    // The highest wager is all the player has, 150 chips.
    EXPECT_EQ(find("betValueTxt").value().text, "150");
    tap("5 Players");
    tap("isQuick");
    tap("create");

    EXPECT_EQ(lastSent("createPrivateTable"), "{'bv': 150, 'ms': 5, '_ip': 0, 'isQuick': 1, 'gameType': 'normal'}"_j);
    EXPECT_THAT(events, ElementsAre("CreatePrivateTable"));
    // No step was made since the tap, so the popup must be gone at once and not fade out.
    EXPECT_FALSE(CreateTable::Inst);
    EXPECT_EQ(ads->videos, 0);
}

TEST_F(PrivateTableTest, CreateBehindAVideoWaitsForTheReward) {
    gs().isPrivate = true;
    open("createTable");
    EXPECT_FALSE(canTap("videoBtn"));
    // The flag changes while the popup is open; the next frame has to swap the plain button for
    // the video button.
    gs()._myDetail.createTableByWatchAd = true;
    stepFrame();
    EXPECT_FALSE(canTap("plainBtn"));
    tap("6 Players");
    tap("videoBtn");
    step(5s);
    // Waiting alone sends nothing. The seats and wager chosen before the video are the ones sent
    // after it.
    EXPECT_THAT(sent("createPrivateTable"), IsEmpty());

    ads->finishVideo();
    EXPECT_EQ(lastSent("createPrivateTable"), "{'bv': 10, 'ms': 6, '_ip': 1, 'isQuick': 0, 'gameType': 'normal'}"_j);
}

TEST_F(PrivateTableTest, WithoutAReadyVideoOrEnoughChipsTheSmallestWagerGoesAtOnce) {
    gs()._myDetail.createTableByWatchAd = true;
    gs()._myDetail.chips = 0;
    ads->ready = false;
    open("createTable");
    slideToTheEnd();
    tap("videoBtn");
    // With 0 chips the slider has no room, and even at its end the wager is the smallest, 5. As no
    // video is ready, the tap sends the request directly.
    EXPECT_EQ(lastSent("createPrivateTable")["bv"], 5);
}

TEST_F(PrivateTableTest, JoinNeedsACodeAndSendsItOnceAsTyped) {
    open("joinTable");
    // Clears the sounds of opening the popup, so the empty list below shows that joining without a
    // code does nothing.
    sounds.clear();
    tap("join");
    step(1s);
    EXPECT_THAT(sounds, IsEmpty());

    typeInto("joinCodeField", " ab12");
    Probe::key("enter");
    // The popup is still there while it closes, and the second key press must not send the code
    // again. The leading space is kept as typed.
    Probe::key("enter");
    EXPECT_THAT(sent("joinPrivateTable"), ElementsAre("{'code': ' ab12'}"_j));
    EXPECT_THAT(events, ElementsAre("JoinPrivateTable"));
    EXPECT_TRUE(JoinTable::Inst);
    step(0.3s);
    EXPECT_FALSE(JoinTable::Inst);
}

TEST_F(PrivateTableTest, TheCodeOutlivesThePopupUntilTheReward) {
    gs()._myDetail.joinTableByWatchAd = true;
    open("joinTable");
    typeInto("joinCodeField", "4711");
    tap("videoBtn");
    // Gives the popup time to close before the reward arrives; the code must not be lost with it.
    step(5s);
    EXPECT_THAT(sent("joinPrivateTable"), IsEmpty());

    ads->finishVideo();
    EXPECT_EQ(lastSent("joinPrivateTable"), "{'code': '4711'}"_j);
}

TEST_F(PrivateTableTest, TheChooserGivesWayToTheChosenPopup) {
    for (const std::string_view choice : {"createTable", "joinTable", "close"}) {
        open<PrivateTable>();
        tap(choice, "PrivateTable");
        step(1s);
        EXPECT_FALSE(PrivateTable::Inst);
        EXPECT_EQ(bool(CreateTable::Inst), choice == "createTable");
        EXPECT_EQ(bool(JoinTable::Inst), choice == "joinTable");
        // After "close" there is no second popup left to shut.
        if (choice != "close")
            tap("close");
        step(0.3s);
    }
    // Opening the popups is not reported; events come only with a request.
    EXPECT_THAT(events, IsEmpty());
}

// The flag is off after the login, so the combined popup sends selectTableAndJoin with '_ip' 0
// instead of creating a table.
TEST_F(PrivateTableTest, TheCombinedPopupAsksForAPublicTableWhileTheFlagIsOff) {
    open<PrivateUI>();
    EXPECT_TRUE(sees("Select Table"));
    EXPECT_TRUE(sees("Boot Amount : 10"));
    tap("4 Players");
    tap("playnow", "PrivateUI");
    step(0.5s);

    EXPECT_EQ(lastSent("selectTableAndJoin"), "{'bv': 10, 'ms': 4, '_ip': 0, 'gameType': 'normal', 'isQuick': 0}"_j);
    EXPECT_THAT(events, ElementsAre("PlayNow"));
    EXPECT_FALSE(PrivateUI::Inst);
}

TEST_F(PrivateTableTest, TheCombinedPopupCreatesAndJoinsWhileTheFlagIsOn) {
    gs().isPrivate = true;
    open<PrivateUI>();
    tap("create", "PrivateUI");
    step(0.5s);
    EXPECT_FALSE(canTap("join", "PrivateUI"));
    tap("playnow", "PrivateUI");
    EXPECT_EQ(lastSent("createPrivateTable"), "{'bv': 10, 'ms': 3, '_ip': 1, 'gameType': 'normal', 'isQuick': 0}"_j);
    step(11s);

    open<PrivateUI>();
    tap("join", "PrivateUI");
    step(0.5s);
    // The code field is still empty here, so this tap must send nothing; the single entry expected
    // below proves it.
    tap("jointable");
    typeInto("joinCodeField", "4711");
    tap("jointable");
    EXPECT_THAT(sent("joinPrivateTable"), ElementsAre("{'code': '4711'}"_j));
    EXPECT_THAT(events, ElementsAre("CreatePrivateTable", "JoinPrivateTable"));
}

} // namespace
} // namespace zorvat
