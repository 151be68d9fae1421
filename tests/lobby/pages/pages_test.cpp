/*
 * Checks the lobby's web pages and the rules popup: the addresses they build, what gets logged,
 * which bundled pages may be opened, and how swipes turn the rules. The browser tests tap a lobby
 * button, take the page that FakeWebViews made last and then play the browser's part themselves by
 * calling onStarted, onLoaded, onMessage or onError. The hosts and the token must be in place
 * before a page is opened, because the address is built from them.
 */
#include "lobby/pages/page_address.h"
#include "lobby/pages/rules_script.h"
#include "lobby/pages/web_view_ui.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class PagesTest : public GameTest {
protected:
    // The space in rulesHost is deliberate: it has to come out as %20 in the rules address.
    void SetUp() override {
        deployment.rulesHost = "http://maker.test/my pages";
        deployment.pagesHost = "http://maker.test";
        deployment.token = "service-token";
        logIn();
        browser = fake<FakeWebViews>();
    }

    // A positive distance drags to the right, towards the page before; a negative one asks for the
    // next page.
    static void swipe(double distance) {
        Probe::drag({640, 360}, {640 + distance, 360});
        step(0.3s);
    }

    Ref<FakeWebViews> browser;
};

TEST_F(PagesTest, TheRulesLoadAndTheBackKeyClosesThemOnceOpen) {
    tap("help");
    stepFrame();
    // This comes one frame after the tap, while the popup is still opening, and must be ignored;
    // the same key closes it later.
    pressBack();
    step(1s);
    ASSERT_TRUE(sees("Game Rules"));
    FakeWebView& page = *browser->newest;
    EXPECT_EQ(page.address, "http://maker.test/my%20pages/rules/zorvat?det=11");

    page.onLoaded(page.address);
    EXPECT_THAT(page.scripts.back(), testing::HasSubstr("navigator.userAgent"));
    page.onMessage("ua=Test");
    EXPECT_TRUE(logged("CallFromJS[ua=Test]"));

    pressBack();
    step(0.5s);
    EXPECT_FALSE(WebViewUI::Inst || browser->newest);
}

TEST_F(PagesTest, AFailureIsShownAndTheTokenIsNotLogged) {
    tap("moreGames");
    step(1s);
    FakeWebView& page = *browser->newest;
    EXPECT_EQ(page.address,
              "http://maker.test/PreMoreGames?keyword=zorvat&device_type=11&organization=kq&token=service-token");
    page.onStarted(page.address);
    // The page's address keeps the real token, as checked above; only its line in the log has the
    // stars.
    EXPECT_TRUE(logged("token=***"));
    EXPECT_FALSE(logged("service-token"));

    EXPECT_FALSE(sees("could not be loaded"));
    page.onError("refused");
    EXPECT_TRUE(sees("could not be loaded"));
    EXPECT_TRUE(canTap("close", "WebViewUI"));
}

TEST_F(PagesTest, AnAssetPageNeedsItsCompanionsAndStaysInItsFolders) {
    const std::filesystem::path root = Files::data(), assets = root / "assets", data = root / "data";
    // Each file holds its own extension as text, so reading ".js" back from the data folder proves
    // that the companion came along. The outside files are a full set too, which leaves their
    // place as the only reason to refuse them.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        Files::write(assets / "help" / (std::string("page") + extension), extension);
        Files::write(root / (std::string("outside") + extension), extension);
    }
    Files::write(assets / "lonely.html", "");

    EXPECT_EQ(unpackAssetPage("help/page.html", assets, data), "file://" + (data / "help/page.html").string());
    EXPECT_EQ(Files::read(data / "help/page.js"), ".js");
    const std::string refused[] = {"", "lonely.html", "../outside.html", "help/../../outside.html",
                                   root / "outside.html"};
    for (const std::string& name : refused)
        EXPECT_EQ(unpackAssetPage(name, assets, data), std::nullopt) << name;
}

TEST_F(PagesTest, MarginsAreMeasuredFromEachEdge) {
    // The numbers fit a screen of 1280 by 720 with y counted upwards: left 10, top 720 - 700 = 20,
    // right 1280 - 1250 = 30, bottom 40.
    EXPECT_EQ(WebViewUI::ScreenPointsToMargins({10, 700}, {1250, 40}), (WebViewUI::Margins{10, 20, 30, 40}));
}

TEST_F(PagesTest, TheRulesCloseButtonComesWhereThePanelRests) {
    create<RulesScript>(Stage::layer(Layer::Popups));
    const std::vector<QPointF> offered = placesOffered("close", "RulesScript", 1.5s);
    // Each would pass on an empty list and back() needs an element, so this check has to come
    // first.
    ASSERT_THAT(offered, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));
}

TEST_F(PagesTest, TheRulesPopupTurnsBySwipesAndButtons) {
    const Ref<RulesScript> rules = create<RulesScript>(Stage::layer(Layer::Popups));
    step(0.5s);
    // A turn needs more than 150: -150 stays on page 0 and -151 goes to page 1. A swipe of -300
    // still turns one page, and 151 on page 0 has nowhere to go.
    for (const auto& [distance, page] : {std::pair(151, 0), {-150, 0}, {-151, 1}, {-300, 2}, {151, 1}}) {
        swipe(distance);
        EXPECT_EQ(rules->page, page) << distance;
    }
    for (int presses = 0; presses < 5; ++presses)
        tap("next");
    tap("back", "RulesScript");
    step(0.3s);
    EXPECT_TRUE(sees("A broken trick"));
    EXPECT_FALSE(sees("Share the pot"));

    pressBack();
    step(0.6s);
    // The Ref turns false when the popup is destroyed, so no search of the screen is needed.
    EXPECT_FALSE(rules);
}

} // namespace
} // namespace zorvat
