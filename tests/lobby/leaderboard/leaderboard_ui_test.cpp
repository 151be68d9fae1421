/*
 * Checks the leaderboard popup, which opens or refills when a list of winners arrives. Replies are
 * built by list() or written out, and the tests compare visible rows, picture downloads and the
 * requests sent by taps. The first reply needs time for the opening, while a reply to an open
 * popup must show by the next frame.
 */
#include "hub/img_loader.h"
#include "lobby/leaderboard/leaderboard_ui.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LeaderboardTest : public GameTest {
protected:
    void SetUp() override { logIn(); }

    // Builds a reply with ranks 1 to length, each with its own id, name and picture path. A
    // different name tells one tab's rows from the other's.
    static Json list(int length, std::string_view name = "Player") {
        Json data{{"users", Json::array()}};
        for (int rank = 1; rank <= length; ++rank) {
            data["users"].push_back({{"_id", fmt::format("p{}", rank)},
                                     {"userName", fmt::format("{} {}", name, rank)},
                                     {"pp", fmt::format("uploads/{}.png", rank)}});
        }
        return data;
    }
};

TEST_F(LeaderboardTest, FiftyRowsShowBeforeTheirPicturesAndARowOpensItsProfile) {
    receive("top50Winners", list(50));
    step(0.7s);
    EXPECT_TRUE(sees("Player 1"));
    // Ranks are written out from the fourth on. The first three have no such text.
    EXPECT_TRUE(sees("4 Rank"));
    EXPECT_FALSE(sees("3 Rank"));
    EXPECT_EQ(http->requestsTo("uploads/1.png").size(), 1);
    // Only some pictures are fetched at first: row 50 exists but has not asked for its own.
    EXPECT_THAT(http->requestsTo("uploads/50.png"), IsEmpty());

    // The first row's picture is the first one in the popup.
    const auto* picture =
        dynamic_cast<IMGLoader*>(Components::on(LeaderboardUI::Inst->node().find("profileImg")).at(0));
    // Null if the first component is not an image loader. The assertion stops the test before the
    // pointer is used.
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->isLoaded);
    const Sprite downloaded = Sprite::named("bot");
    http->answer("uploads/1.png", {.picture = downloaded});
    EXPECT_TRUE(picture->isLoaded);
    EXPECT_EQ(picture->profileSprite(), downloaded);

    tap("Player 2");
    EXPECT_EQ(lastSent("userProfile"), "{'userId': 'p2'}"_j);
}

TEST_F(LeaderboardTest, TheOwnRowComesAndGoesWithItsDetails) {
    const Json data = R"({'myDetails': {'index': 1500, 'userName': 'ada', 'chips': 250000,
                          'playStatus': {'gamePlayed': 12.0, 'gameWon': 4, 'winratio': 33.333}}})"_j;
    // Shows the formatting: 1500 gets a comma, 250000 becomes 2.50 L (lakh, 100,000), 12.0 loses
    // its decimals and 33.333 is cut to two.
    const auto ownRow =
        UnorderedElementsAre("1,500 Rank", "ada", "2.50 L", "Played", "12", "Won", "4", "Success", "33.33%");
    receive("top50Winners", data);
    step(0.7s);
    EXPECT_THAT(texts("LeaderboardCell"), ownRow);

    // 'users' is not an array here, which must count as an empty list, and without 'myDetails' the
    // own row has to go.
    receive("top50WeeklyWinners", "{'users': 7}"_j);
    stepFrame();
    EXPECT_THAT(texts("LeaderboardCell"), IsEmpty());
    EXPECT_TRUE(sees("Nobody has won yet"));

    receive("top50Winners", data);
    stepFrame();
    EXPECT_THAT(texts("LeaderboardCell"), ownRow);
}

TEST_F(LeaderboardTest, TheOtherTabReplacesTheRows) {
    receive("top50Winners", list(5));
    step(0.7s);
    EXPECT_FALSE(canTap("top50Winners"));
    tap("top50WeeklyWinners");
    EXPECT_EQ(lastSent("top50WeeklyWinners"), Json::object());

    receive("top50WeeklyWinners", list(2, "Weekly"));
    stepFrame();
    EXPECT_TRUE(sees("Weekly 2"));
    // The first tab's rows were all named "Player", so any left over would be seen here.
    EXPECT_FALSE(sees("Player"));
    EXPECT_TRUE(canTap("top50Winners"));

    tap("close", "LeaderboardUI");
    step(0.7s);
    EXPECT_FALSE(LeaderboardUI::Inst);
}

TEST_F(LeaderboardTest, TheCloseButtonOffersItselfOnlyWhereItComesToRest) {
    // A finger that goes for a button that still slides in finds it gone by the time it lifts.
    receive("top50Winners", list(3));
    const std::vector<QPointF> offered = placesOffered("close", "LeaderboardUI", 1.5s);
    // The next check calls back(), which is undefined on an empty vector.
    ASSERT_THAT(offered, testing::Not(IsEmpty()));
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));

    LeaderboardUI::Inst->destroy();
    stepFrame();
    receive("top50Winners", list(3));
    // Taps on the very first frame that offers the button, when a finger is most likely to miss a
    // moving one.
    while (!canTap("close", "LeaderboardUI"))
        stepFrame();
    tap("close", "LeaderboardUI");
    step(1s);
    EXPECT_FALSE(LeaderboardUI::Inst);
}

TEST_F(LeaderboardTest, AReplyOutsideTheLobbyOpensNothing) {
    GS::OpenScreenUI("PlayUI");
    receive("top50Winners", list(3));
    EXPECT_FALSE(LeaderboardUI::Inst);
}

} // namespace
} // namespace zorvat
