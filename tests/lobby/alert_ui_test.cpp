/*
 * Drives the alert popup by stepping time and then tapping buttons or calling its click handler.
 * An Init call opens a panel over the login screen, finishFade() lets the fade run out, and the
 * checks read the visible texts, the backdrop's alpha and the sent requests. Panels share one
 * AlertUI, so several tests open a second one while the first is still up or closing.
 */
#include "lobby/alert/alert_ui.h"

#include "support/game_test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zorvat {
namespace {

class AlertTest : public GameTest {
protected:
    AlertTest() { connect(); }

    static AlertUI& alert() { return *AlertUI::Inst; }
    // Judged by visible text, because alert() is still used after the popup has closed.
    static bool closed() { return texts("AlertUI").empty(); }
    static void finishFade() { step(0.35s); }
};

TEST_F(AlertTest, MessageIsModalLiteralAndFadesBothWays) {
    alert().InitAlert("<b>No</b> such table");
    EXPECT_FALSE(canTap("guest"));
    finishFade();
    EXPECT_EQ(alert()._BG.alpha(), 1);
    EXPECT_TRUE(sees("<b>No</b> such table"));

    tap("close");
    // Still inside the closing fade: the text must be there after 0.15 s and gone 0.35 s later.
    step(0.15s);
    EXPECT_FALSE(closed());
    finishFade();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(canTap("guest"));
}

TEST_F(AlertTest, EveryWayOutOfTheChipsPanelClosesIt) {
    for (const char* id : {"close", "freechips", "store"}) {
        alert().InitFreeChipsAlert("Insufficient chips");
        finishFade();
        EXPECT_TRUE(sees("Insufficient chips"));
        tap(id, "AlertUI");
        finishFade();
        EXPECT_TRUE(closed()) << id;
    }
    // Three rounds, one buyChat in total: the other ways out must not send it.
    EXPECT_EQ(sent("buyChat").size(), 1);
}

TEST_F(AlertTest, AnAlertOpenedWhileClosingStaysAlone) {
    alert().InitTableExitAlert();
    finishFade();
    tap("close");
    // Shorter than the fade, so the second alert arrives while the first is still closing. The
    // full second afterwards gives a leftover close the time to do harm.
    step(0.1s);
    alert().InitAlert("Second");
    step(1s);
    EXPECT_TRUE(sees("Second"));
    EXPECT_FALSE(alert().node().find("exitAlert").active());
}

TEST_F(AlertTest, PanelsStackAndCloseTogether) {
    alert().InitTableExitAlert();
    alert().InitAlert("Notice");
    finishFade();
    EXPECT_TRUE(alert().node().find("exitAlert").visible());
    EXPECT_FALSE(canTap("leave"));
    alert().CloseAlert();
    finishFade();
    EXPECT_TRUE(closed());
    EXPECT_EQ(alert()._BG.alpha(), 0);
}

TEST_F(AlertTest, LeaveIsSentAtMostEveryTwoSeconds) {
    alert().InitTableExitAlert();
    // The handler is called directly, so the limit is tested without depending on whether the
    // button can be reached.
    alert().OnAlertBtnClick("leave");
    step(1.9s);
    alert().OnAlertBtnClick("leave");
    EXPECT_THAT(sent("leaveRoom"), testing::ElementsAre(testing::Eq(Json::object())));
    EXPECT_TRUE(sees("Loading."));

    // Now 2.1 s after the first press. The refused press at 1.9 s must not have restarted the
    // wait.
    step(0.2s);
    alert().OnAlertBtnClick("leave");
    EXPECT_EQ(sent("leaveRoom").size(), 2);
}

TEST_F(AlertTest, LeaveOnTheExitQuestionQuitsAndSendsNothing) {
    bool quit = false;
    Owner listener;
    listener.listen(Stage::onQuit, [&] { quit = true; });
    alert().InitExitAlert();
    finishFade();
    tap("leave");
    EXPECT_TRUE(quit);
    EXPECT_THAT(sentNames(), testing::IsEmpty());
}

TEST_F(AlertTest, ReconnectAllowsANewAttemptOnlyWhileTheLinkIsDown) {
    for (const bool open : {true, false}) {
        link->open = open;
        gs().onceTry = true;
        alert().InitNetworkPopupAlert();
        finishFade();
        alert().OnAlertBtnClick("reconnect");
        // The flag starts as true and must be cleared only in the round where the link is down, so
        // the expected value equals open.
        EXPECT_EQ(gs().onceTry, open);
        EXPECT_TRUE(closed());
        EXPECT_TRUE(sees("Loading."));
    }
}

TEST_F(AlertTest, TeamCodeCanBeCopiedAndShared) {
    alert().InitTeamInviteAlert("Team created", "AB12CD");
    finishFade();
    tap("teamcodeTxt");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "AB12CD");

    tap("invite");
    step(1s);
    EXPECT_TRUE(sees("Hey, Copy my team code to join the team"));
    EXPECT_EQ(alert()._BG.alpha(), 1);
}

} // namespace
} // namespace zorvat
