/*
 * Covers the web requests that the game makes beside its server link, namely other games,
 * promotions and feedback, and the addresses it opens. Tests start the game, answer the recorded
 * requests with good and bad bodies, and check what gs() keeps. A bad answer must leave earlier
 * data as it was.
 */
#include "hub/promotional_detail.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class WebServicesTest : public GameTest {
protected:
    // The game is started from these values, so they are filled in before a test calls launch or
    // logIn.
    WebServicesTest() {
        deployment.token = "secret";
        deployment.moreGameServerURL = "http://maker.test/MoreGames";
        deployment.promotionalOfferURL = "http://maker.test/PromotionalGames";
        deployment.apiURL = "http://support.test";
        deployment.rulesHost = "http://rules.test";
        deployment.storeDetailsURL = "http://store.test/details?id=";
        deployment.developerPageURL = "http://store.test/maker";
    }
};

TEST_F(WebServicesTest, TheStartAsksForGamesAndPromotions) {
    launch();
    // The same fields go out as JSON here and as a form below. Both bodies are compared as text,
    // so the order of the fields counts.
    EXPECT_EQ(http->requestsTo("/MoreGames").at(0).body,
              R"({"keyword":"zorvat","device_type":11,"organization":"kq","token":"secret"})");
    EXPECT_EQ(http->requestsTo("/PromotionalGames").at(0).body,
              "keyword=zorvat&device_type=11&organization=kq&token=secret&method=post");
}

TEST_F(WebServicesTest, NothingIsAskedWithoutANetwork) {
    // Has to come before launch, because the requests are made during the start.
    fake<FakeDevice>()->online = false;
    launch();
    EXPECT_TRUE(http->requestsTo("maker.test").empty());
}

TEST_F(WebServicesTest, OnlyAGoodAnswerReplacesTheGames) {
    launch();
    // The raw string keeps both backslashes, so after parsing the icon address still holds an
    // escaped slash, which has to be undone separately.
    http->answer("/MoreGames", {.body = R"({"dxProb": "40", "data": [
        {"name": "Ludo", "icon": "http:\\/\\/a.test\\/i.png", "link": "http://s.test?id=com.ludo"},
        {"link": "http://s.test?id=a&hl=en"}]})"});
    // Null, a bare number and an answer marked as an error must each leave the two games in place.
    for (const Json& bad : {Json(), Json(7), "{'error': true, 'data': []}"_j})
        gs().MoreGameDataSplit(bad);

    ASSERT_EQ(gs()._moreGames.size(), 2);
    EXPECT_EQ(gs()._moreGames[0].AppIconUrl, "http://a.test/i.png");
    EXPECT_EQ(gs()._moreGames[0].bundleName, "com.ludo");
    EXPECT_EQ(gs()._moreGames[1].bundleName, "");

    // An empty list without an error is a good answer and clears the games. The unreadable dxProb
    // leaves the stored 40.
    gs().MoreGameDataSplit("{'error': false, 'dxProb': 'x', 'data': []}"_j);
    EXPECT_TRUE(gs()._moreGames.empty());
    EXPECT_EQ(Settings::getInt("dxProb"), 40);
}

TEST_F(WebServicesTest, TheLastPromotionIsOfferedAndItsPicturesComeInTurn) {
    launch();
    // The JSON arrives wrapped in pre tags, which have to come off before it can be parsed.
    http->answer("/PromotionalGames", {.body = R"(<pre>{"data": [{"probabilities": "80"},
        {"background_image": "http://a.test/a banner", "close_image": "http://a.test/cross"}]}</pre>)"});
    ASSERT_EQ(gs()._promotioalDetails.size(), 2);
    EXPECT_EQ(gs()._promotioalDetails[0]->prob, 80);
    const PromotionalDetail& offered = *gs().promotionalDetail;
    // The last entry names no probability and gets 50.
    EXPECT_EQ(offered.prob, 50);

    // The second picture is not requested until the first is answered. Its failure leaves only its
    // own picture empty.
    EXPECT_TRUE(http->requestsTo("cross").empty());
    http->answer("a%20banner", {.picture = gs().gameIcon});
    http->answer("cross", {.error = "404"});
    EXPECT_EQ(offered._promMainTex, gs().gameIcon);
    EXPECT_FALSE(offered._closeTex);
}

TEST_F(WebServicesTest, AnsweredFeedbackAndItsHistoryAreKept) {
    logIn();
    // The error and the body that is not JSON add nothing. A quoted true counts as a flag here,
    // which it does not in checkBOOLParseAndGetValue.
    const HttpResponse responses[] = {
        {.error = "500"}, {.body = "<html>"}, {.body = R"({"message": "Hi", "me": "true"})"}};
    for (const HttpResponse& response : responses) {
        gs().start(gs().DataFeedbackSendToServer("", "{'message': 'Hi'}"_j));
        http->answer("http://support.test/feedback-zorvat-multiplayer", response);
    }
    // The first three bodies are valid JSON without records and must not disturb what is kept. The
    // records of the fourth go behind the earlier message.
    for (const char* body : {"null", "[]", "3", R"({"data": {"records": [{"message": "Hello", "me": false}]}})"}) {
        gs().start(gs().getSupportAdvanceWWWRequest());
        http->answer("/feedback-zorvat-multiplayer/me", {.body = body});
    }
    EXPECT_THAT(gs()._feedback,
                testing::ElementsAre(testing::FieldsAre("Hi", "", true), testing::FieldsAre("Hello", "", false)));
}

TEST_F(WebServicesTest, AddressesComeFromTheDeployment) {
    launch();
    EXPECT_EQ(gs().getGameRuleUrl(), "http://rules.test/rules/zorvat?det=11");
    EXPECT_EQ(gs().getShareRateUrl(), "http://store.test/details?id=com.zorvat.multiplayer");

    const auto opener = fake<FakeAddressOpener>();
    GS::DirectRateApp();
    // Leaves one game with blank fields in the list, and the call below then opens the developer
    // page.
    gs()._moreGames.resize(1);
    gs().OpenMoreGames(Stage::layer(Layer::Popups));
    EXPECT_THAT(opener->opened,
                testing::ElementsAre("market://details?id=com.zorvat.multiplayer", "http://store.test/maker"));
}

} // namespace
} // namespace zorvat
