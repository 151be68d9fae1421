/*
 * Checks the settings popup in the lobby and at a table, with the ads, web page, mail and feedback
 * that hang on it. SetUp logs in through Facebook and turns on the ad for closing the settings, so
 * tests can count interstitials. Feedback is posted over HTTP and answered by hand, and a message
 * shows up only after its answer. Most taps go through press, which waits a second; tests that
 * watch a popup moving in use tap instead.
 */
#include "lobby/settings/feedback_ui.h"
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "table/table_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public TableFixture {
protected:
    void SetUp() override {
        deployment.apiURL = deployment.privacyHost = "http://maker.test";
        deployment.supportEmail = "help@maker.test";
        deployment.token = "service-token";
        // This login type decides which accounts are offered later: the one in use is left out.
        logIn("{'ult': 'fb'}"_j);
        ads = fake<FakeAdNetwork>();
        AdsManager::Inst->_admob_manager = ads.get();
        gs()._myDetail.adsPanel.settings = 100;
        gs()._myDetail.iOnly = false;
    }

    static void press(std::string_view id, std::string_view screen = {}) {
        tap(id, screen);
        step(1s);
    }

    static void openFeedback() {
        press("setting");
        press("feedback");
    }

    // Does not wait for or give an answer, so the request stays open until the test answers it.
    static void send(std::string_view message) {
        typeInto("chatMessage", message);
        tap("send");
    }

    Ref<FakeAdNetwork> ads;
};

TEST_F(SettingsTest, TheLobbyOffersTheOtherLoginsAndLogsOut) {
    gs()._myDetail._id = "0123456789abcdefXYZ";
    press("setting");
    // Only the first 16 characters of the id are shown, so XYZ is cut off.
    EXPECT_TRUE(sees("#game-id:0123456789abcdef #version: 1.0"));
    EXPECT_TRUE(sees("Google account"));
    // The chat switch belongs to the table and is missing in the lobby.
    EXPECT_FALSE(sees("Facebook account") || sees("Apple account") || canTap("chat", "SettingUI"));

    press("logout");
    EXPECT_EQ(gs().currentState, UIState::Login);
    EXPECT_THAT(texts("SettingUI"), IsEmpty());
}

TEST_F(SettingsTest, TheTableOffersTheChatSwitchAndGetsItsBannerBack) {
    sitDown(3);
    press("setting");
    // The banner is hidden while the settings are open and has to return when they close.
    EXPECT_FALSE(ads->bannerVisible);
    EXPECT_FALSE(canTap("logout") || sees("account", "SettingUI"));

    // Each of the first four taps flips a switch that was on; "1" picks a table design, which is
    // stored under tableSelect.
    for (const char* id : {"chat", "vibrate", "music", "sound", "1"})
        tap(id, "SettingUI");
    EXPECT_FALSE(gs().isCustomChat || gs().isVibrate || gs().isSound || gs().BgSfx.muted());
    EXPECT_THAT(sounds, testing::Contains("music"));
    EXPECT_EQ(Settings::getInt("tableSelect"), 1);

    press("close", "SettingUI");
    EXPECT_TRUE(ads->bannerVisible);
}

TEST_F(SettingsTest, ClosingShowsAnAdUntilAnotherPopupWasOpened) {
    const auto browser = fake<FakeWebViews>();
    press("setting");
    press("close", "SettingUI");
    EXPECT_EQ(ads->interstitials, 1);

    gs()._myDetail.adsPanel.rules = -1;
    press("setting");
    press("privacy");
    EXPECT_EQ(browser->newest->address, "http://maker.test/home/privacy");
    // Opening the privacy page closes the settings, so they have to be opened again below.
    EXPECT_THAT(texts("SettingUI"), IsEmpty());
    press("close", "WebViewUI");
    press("setting");
    press("close", "SettingUI");
    // The count is still 1: once another popup was opened from the settings, closing them brings
    // no further ad.
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(SettingsTest, AForcedLogoutClosesThem) {
    press("setting");
    receive("multiLogin");
    step(1s);
    EXPECT_THAT(texts("SettingUI"), IsEmpty());
}

// A forced logout also closes the settings, and that path must not show their closing ad when they
// were never open.
TEST_F(SettingsTest, AForcedLogoutShowsNoAdForSettingsThatWereNotOpen) {
    receive("multiLogin");
    step(1s);
    EXPECT_EQ(ads->interstitials, 0);
}

TEST_F(SettingsTest, TheMailToSupportIsEscaped) {
    const auto opener = fake<FakeAddressOpener>();
    press("setting");
    tap("email");
    // Spaces must be written as %20 in the subject and the body.
    EXPECT_THAT(opener->opened,
                ElementsAre("mailto:help@maker.test?subject=Zorvat%20Feedback&body=Zorvat-1.0%20Feedback"));
}

TEST_F(SettingsTest, FeedbacksCloseButtonComesWhereThePanelRests) {
    press("setting");
    // A plain tap without a wait, so that the close button is watched from the start of the
    // movement.
    tap("feedback");
    const std::vector<QPointF> offered = placesOffered("close", "FeedbackUI", 1.5s);
    ASSERT_THAT(offered, testing::Not(IsEmpty()));
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));
}

TEST_F(SettingsTest, FeedbackShowsOnceTheServiceTookItAndNeverAsMarkup) {
    // Fixes the clock five minutes after the date in the answer below, so the age has a known
    // value.
    Clock::setDate(*parseDate("2030-05-02T12:05:00"));
    // One entry has no date and the other a date that cannot be parsed; both must still be listed.
    gs()._feedback = {{"<b>Hello</b>", "", false}, {"undated", "some day", true}};
    openFeedback();
    EXPECT_TRUE(sees("<b>Hello</b>"));
    EXPECT_TRUE(find("undated"));

    send("<i>hi");
    EXPECT_EQ(Json::parse(http->requestsTo("feedback").at(0).body),
              R"({'token': 'service-token', 'message': '<i>hi', 'me': 'true', 'uid': 'me', 'userName': 'ada',
                  'pp': '7', 'game_name': 'zorvat_multiplayer'})"_j);
    // The text is not shown on sending, only when the service has confirmed it.
    EXPECT_FALSE(sees("<i>hi"));
    http->answer("feedback", {.body = R"({"message": "<i>hi", "cd": "2030-05-02T12:00:00Z", "me": "true"})"});
    stepFrame();
    EXPECT_TRUE(sees("<i>hi \n5 minute(s) ago"));

    press("close", "FeedbackUI");
    EXPECT_FALSE(FeedbackUI::Inst);
    openFeedback();
    // After reopening, the text is followed by a blank line before its age; the row added live had
    // a single line break.
    EXPECT_TRUE(sees("<i>hi \n\n5 minute(s) ago"));
}

TEST_F(SettingsTest, EachOpeningOfTheFeedbackAllowsThreeMessages) {
    openFeedback();
    // The empty message is not sent and does not count, so 1, 2 and 3 go out and 4 is held back.
    for (const char* message : {"", "1", "2", "3", "4"})
        send(message);
    EXPECT_EQ(http->requestsTo("feedback").size(), 3);

    press("close", "FeedbackUI");
    openFeedback();
    // The limit starts anew with each opening, so this is the fourth request in total.
    send("5");
    EXPECT_EQ(http->requestsTo("feedback").size(), 4);
}

} // namespace
} // namespace zorvat
