/*
 * Drives the overlay that covers the game while it waits, then the label animation that appends
 * dots. The overlay tests go through `PreLoader::Inst` and read what its scene nodes show, while
 * the animation tests attach a `DotAnimation` to a label built from inline QML. Both advance by
 * `step`, with durations chosen to fall between two changes.
 */
#include "login/pre_loader.h"

#include "login/dot_animation.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

class PreLoaderTest : public GameTest {
protected:
    static bool shown() { return PreLoader::Inst->node().visible(); }
    static double dimming() { return PreLoader::Inst->node().find("background").alpha(); }
    static bool spinning() { return PreLoader::Inst->node().find("obj").visible(); }
};

TEST_F(PreLoaderTest, StartUpTextsRotateUntilTheLinkIsUp) {
    launch();
    // Samples fall at 0.1 s, 0.6 s and so on up to 4.1 s, where the eight texts begin again. The
    // offset keeps them off the half-second marks.
    step(0.1s);
    for (const char* text :
         {"Loading.", "Loading..", "Connecting to server.", "Connecting to server..", "Get active players.",
          "Get active players..", "Retriving active tables.", "Retriving active tables..", "Loading."}) {
        EXPECT_THAT(texts("PreLoader"), ElementsAre(text));
        step(0.5s);
    }

    connect();
    EXPECT_FALSE(shown());
    PreLoader::Inst->EnablePreloader(10s, "Uploading");
    step(1s);
    EXPECT_THAT(texts("PreLoader"), ElementsAre("Uploading"));
}

TEST_F(PreLoaderTest, HeldGameTimeHoldsTheTextsButNotTheAutomaticLogin) {
    Settings::set("session", static_cast<int>(GameSession::Guest));
    launch();
    Clock::setScale(0);
    step(1s);
    EXPECT_THAT(texts("PreLoader"), ElementsAre("Loading."));
    connect();
    EXPECT_EQ(sent("GAME_LOGIN").size(), 1u);
}

TEST_F(PreLoaderTest, BlocksAtOnceButDimsOnlyAfterAMoment) {
    connect();
    // The second pass starts from the dimmed state the first one left, so it shows that enabling
    // again restarts the delay.
    for (int showing = 0; showing < 2; ++showing) {
        PreLoader::Inst->EnablePreloader();
        EXPECT_FALSE(canTap("guest"));
        step(0.25s);
        EXPECT_EQ(dimming(), 0);
        EXPECT_FALSE(spinning());
        step(0.35s);
        EXPECT_DOUBLE_EQ(dimming(), 0.5);
        EXPECT_TRUE(spinning());
    }
}

TEST_F(PreLoaderTest, EarliestTimeOutHidesItAndCancelsTheOthers) {
    connect();
    PreLoader::Inst->EnablePreloader(2s);
    PreLoader::Inst->EnablePreloader(4s);
    step(1.9s);
    EXPECT_TRUE(shown());
    step(0.2s);
    EXPECT_FALSE(shown());

    // The 4 s time-out has 1.9 s left here. If it were still running, it would hide this untimed
    // showing within the 9 s step.
    PreLoader::Inst->EnablePreloader();
    step(9s);
    EXPECT_TRUE(shown());
}

class DotAnimationTest : public SceneTest {
protected:
    std::string text() const { return dots->dotsText.text(); }

    Ref<DotAnimation> dots =
        attach<DotAnimation>(fromQml(R"(Item { Label { objectName: "dotsText"; text: "Wait" } })"));
};

TEST_F(DotAnimationTest, CyclesUntilDisabled) {
    dots->isAnim = true;
    dots->enable();
    step(0.2s);
    for (const char* expected : {"Wait.", "Wait..", "Wait...", "Wait."}) {
        EXPECT_EQ(text(), expected);
        step(0.5s);
    }
    // This is 2.2 s in, with two dots showing. A running cycle would reach three dots during the
    // next 0.6 s.
    dots->disable();
    step(0.6s);
    EXPECT_EQ(text(), "Wait..");
}

TEST_F(DotAnimationTest, NeedsItsSwitchAndATextAndFinishesItsCycle) {
    dots->enable();
    EXPECT_EQ(text(), "Wait");

    dots->isAnim = true;
    dots->enable();
    // Clearing the switch lets the current cycle reach three dots but starts no further one. A
    // cycle that went on would show one dot at 3.3 s.
    dots->isAnim = false;
    step(3.3s);
    EXPECT_EQ(text(), "Wait...");

    dots->isAnim = true;
    dots->dotsText.setText("");
    dots->enable();
    EXPECT_EQ(text(), "");
}

} // namespace
} // namespace zorvat
