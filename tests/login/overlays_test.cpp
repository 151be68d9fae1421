/*
 * Checks the maintenance countdown and overlay, the reconnecting indicator and the probe for
 * internet access, all by stepping time and reading what is on screen. A maintenance window comes
 * from the configuration, from an "MMOF" message or straight from announce(). Until its start,
 * notices count down; from then on the overlay shows the time left and keeps the link closed, and
 * afterwards the link may open again. The steps are chosen to fall just before and just after a
 * change, so altering one wait moves all later checks of that test.
 */
#include "login/maintenance_ui.h"
#include "login/network_pre_loader.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class MaintenanceTest : public GameTest {
protected:
    MaintenanceTest() {
        logIn();
        listener.listen(MaintenanceUI::onNotice, [this](std::string_view text) { notice = text; });
    }

    // Both times are offsets from the present, so a negative start means a window that is already
    // open. It writes the configuration directly, without a message from the server.
    static void announce(std::chrono::milliseconds start, std::chrono::milliseconds end) {
        gs()._config.MMSD = Clock::date() + start;
        gs()._config.MMED = Clock::date() + end;
        gs().startMaintananceTimer();
    }

    Owner listener;
    std::string notice;
};

TEST_F(MaintenanceTest, NoticeCountsDownUntilItIsReplacedOrCalledOff) {
    announce(90min, 100min);
    EXPECT_EQ(notice, "Game under maintanance after01:30:00");
    step(1.5s);
    EXPECT_EQ(notice, "Game under maintanance after01:29:59");

    // Hours wrap at a day: 26 h shows as 02:00:00. The 0.8 s below take the first countdown from
    // 1.5 s to 2.3 s, past its next change, so it would overwrite this text if it were still
    // running.
    announce(26h, 27h);
    step(0.8s);
    EXPECT_EQ(notice, "Game under maintanance after02:00:00");

    receive("MMOF", "{'MMSFLAG': false}"_j);
    // Long enough for a countdown that had survived the message to write again.
    step(2s);
    EXPECT_EQ(notice, "");
}

TEST_F(MaintenanceTest, HeldGameTimeHoldsNoCountdown) {
    // With game time held, the countdown, the overlay and its end must all still run on.
    Clock::setScale(0);
    announce(2s, 5s);
    step(1.5s);
    EXPECT_EQ(notice, "Game under maintanance after00:00:01");
    step(2s);
    EXPECT_TRUE(sees("00:00:02", "MaintenanceUI"));
    step(5s);
    EXPECT_FALSE(MaintenanceUI::Inst);
}

TEST_F(MaintenanceTest, WindowKeepsTheLinkClosedUntilItsEnd) {
    announce(2s, 20s);
    step(2.5s);
    // The overlay follows the start with some delay: half a second on, it is not there yet.
    EXPECT_FALSE(MaintenanceUI::Inst);

    step(8s);
    EXPECT_TRUE(sees("00:00:", "MaintenanceUI"));
    // This is 19.5 s after the announcement, half a second before the window ends.
    step(9s);
    EXPECT_FALSE(link->open);

    step(10s);
    EXPECT_FALSE(MaintenanceUI::Inst);
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(link->open);
}

TEST_F(MaintenanceTest, OverlayShowsWhatItReadBeforeEachSecondAndGoesASecondAfterTheEnd) {
    announce(-1s, 3500ms);
    const auto shown = [] {
        const std::optional<Seen> label = find("timeTxt", "MaintenanceUI");
        return label ? label->text : "gone";
    };
    // Each wait of a second follows a fresh reading of the clock, which the next round tests and shows.
    std::vector<std::string> labels;
    // Half a second of offset puts each later look midway between two changes of the label.
    step(0.5s);
    for (labels.push_back(shown()); labels.size() < 6; labels.push_back(shown()))
        step(1s);
    // The looks fall at 0.5 s, 1.5 s and so on. The 3.5 s left at the beginning are shown at once
    // and again after the first wait, hence 00:00:03 twice. The 2.5 s read at 1 s appear at 2 s,
    // and the 0.5 s read at 3 s appear at 4 s as 00:00:00.
    EXPECT_THAT(labels, testing::ElementsAre("00:00:03", "00:00:03", "00:00:02", "00:00:01", "00:00:00", "00:00:00"));
    step(0.4s);
    EXPECT_EQ(shown(), "00:00:00") << "at 5.9 s";
    step(0.2s);
    EXPECT_EQ(shown(), "gone") << "at 6.1 s";
}

TEST_F(MaintenanceTest, WindowThatHasPassedEndsAfterASecond) {
    announce(-2h, -1h);
    step(0.9s);
    // The time left is negative here, but the label stops at zero.
    EXPECT_TRUE(sees("00:00:00"));
    step(0.2s);
    EXPECT_FALSE(MaintenanceUI::Inst);
}

TEST_F(MaintenanceTest, StoppingAnOpenWindowLetsTheLinkReturn) {
    announce(-1s, 1h);
    ASSERT_FALSE(link->open);
    gs().stopMaintananceTimer();
    EXPECT_FALSE(MaintenanceUI::Inst);
    step(2s);
    EXPECT_TRUE(link->open);
}

using ConnectionTest = GameTest;

TEST_F(ConnectionTest, OverlayFollowsTheLinkAndOffersToReconnect) {
    connect();
    // The server goes first, so that no attempt to reconnect can succeed before the checks.
    link->serverUp = false;
    link->close();
    stepFrame();
    EXPECT_TRUE(sees("Reconnecting"));
    EXPECT_FALSE(canTap("guest"));

    tap("network");
    step(0.4s);
    EXPECT_TRUE(canTap("reconnect"));
    tap("close");

    link->serverUp = true;
    // "reconnect" was never tapped: the link comes back by itself.
    step(5s);
    EXPECT_FALSE(sees("Reconnecting"));
    EXPECT_TRUE(canTap("guest"));
}

TEST_F(ConnectionTest, AWindowWithoutAStartOpensAtOnce) {
    std::vector<std::string> notices;
    Owner listener;
    listener.listen(MaintenanceUI::onNotice, [&](std::string_view text) { notices.emplace_back(text); });
    // A server tells of a window over an open link only. The overlay closes the link, so the game hears of no
    // early end while it shows: a window from the configuration lasts until its end.
    const auto tell = [this](const Json& window) {
        ASSERT_TRUE(link->open) << "a server reaches no game without a link";
        receive("MMOF", window);
    };
    // No start is given, so the window is open at once. Its end is 3 s away and the overlay stays
    // a second longer, so it is still there at 3.9 s and gone at 4.5 s.
    config.update("{'MMSFLAG': true, 'MMED': '2030-06-15T12:00:03Z'}"_j);
    connect();
    EXPECT_TRUE(MaintenanceUI::Inst);
    EXPECT_FALSE(link->open || link->connecting());
    step(3.9s);
    ASSERT_TRUE(MaintenanceUI::Inst);
    EXPECT_FALSE(link->open || link->connecting());
    step(0.6s);
    ASSERT_FALSE(MaintenanceUI::Inst);
    stepFrame();
    EXPECT_TRUE(link->open) << "the end of a window that held the first link back lets it open at once";

    tell("{'MMSFLAG': true, 'MMSD': '2030-06-15T14:00:00Z', 'MMED': '2030-06-15T15:00:00Z'}"_j);
    EXPECT_THAT(notices, testing::Contains(testing::StartsWith("Game under maintanance after")));
    tell("{'MMSFLAG': false}"_j);
    EXPECT_EQ(notices.back(), "");
    step(1s);
    EXPECT_FALSE(MaintenanceUI::Inst) << "a window called off before its start";
    EXPECT_TRUE(link->open);

    notices.clear();
    tell("{'MMSFLAG': true}"_j);
    EXPECT_TRUE(MaintenanceUI::Inst);
    EXPECT_FALSE(link->open);
    EXPECT_THAT(notices, testing::Each(testing::IsEmpty())) << "no countdown to a start that has passed";

    step(0.9s);
    EXPECT_TRUE(MaintenanceUI::Inst);
    step(0.2s);
    EXPECT_FALSE(MaintenanceUI::Inst) << "an end that is missing has passed too";
    step(1.1s);
    EXPECT_TRUE(link->open) << "the link that the window closed comes back through the reconnection";
}

TEST_F(ConnectionTest, IndicatorCanBeHiddenForFiveSeconds) {
    connect();
    gs().start(NetworkPreLoader::Inst->TemporaryHideIcon());
    link->serverUp = false;
    link->close();
    step(4.9s);
    EXPECT_FALSE(sees("Reconnecting"));
    // Only the indicator is hidden; the buttons stay blocked while the link is down.
    EXPECT_FALSE(canTap("guest"));
    step(0.2s);
    EXPECT_TRUE(sees("Reconnecting"));
}

TEST_F(ConnectionTest, HeldGameTimeHoldsNeitherTheProbeNorTheHiddenIndicator) {
    deployment._internetCheckUrl = "http://probe.test/";
    connect();
    Clock::setScale(0);
    http->answer("probe.test", {.error = "timed out"});
    step(1.1s);
    // The failed first request and one more a second later, although game time stands still.
    EXPECT_EQ(http->requestsTo("probe.test").size(), 2);

    gs().start(NetworkPreLoader::Inst->TemporaryHideIcon());
    link->close();
    step(4.9s);
    EXPECT_FALSE(sees("Reconnecting"));
    step(0.2s);
    EXPECT_TRUE(sees("Reconnecting"));
}

TEST_F(ConnectionTest, ProbeAsksAgainSoonerAfterAFailure) {
    deployment._internetCheckUrl = "http://probe.test/";
    launch();
    EXPECT_TRUE(gs().isReachable);

    http->answer("probe.test", {.error = "timed out"});
    EXPECT_FALSE(gs().isReachable);
    step(1.1s);
    http->answer("probe.test", {});
    EXPECT_TRUE(gs().isReachable);

    // After a success the next request comes 3 s later instead of 1 s: none at 2.9 s, the third by
    // 3.1 s.
    step(2.9s);
    EXPECT_EQ(http->requestsTo("probe.test").size(), 2);
    step(0.2s);
    EXPECT_EQ(http->requestsTo("probe.test").size(), 3);
}

} // namespace
} // namespace zorvat
