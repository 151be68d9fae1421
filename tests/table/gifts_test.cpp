/*
 * Tests sending gifts from the gift screen and their landing at the seats. shown gives one entry
 * per seated player: "gift" is the picture before any gift came, an empty text means it is hidden
 * while a gift flies there, and a number is the gift that landed.
 */
#include "table/gifts/gift_screen.h"
#include "table/table_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftsTest : public TableFixture {
protected:
    void SetUp() override {
        logIn();
        sitDown(4);
    }

    static void openFor(int si) {
        seat(si).OnGiftClick();
        step(0.5s);
    }

    /// The name of each seat's picture, or nothing while it is hidden.
    static Names shown() {
        Names gifts;
        for (const auto& each : table().playersData)
            gifts.push_back(each->GiftImage.active() ? each->GiftImage.sprite().name() : "");
        return gifts;
    }
};

TEST_F(GiftsTest, SendsTheChoiceOnceAndRemembersIt) {
    tap("gift");
    step(0.5s);
    Probe::tap(at("send"), 2);
    step(0.5s);
    EXPECT_FALSE(sees("Send a Gift"));

    openFor(1);
    // Chosen but not sent. The choice outlasts closing the screen, so the later tap on "all" sends
    // gift 11 for 1200 chips on behalf of seat 2's screen.
    tap("1,200");
    tap("close");
    step(0.5s);
    openFor(2);
    tap("all");
    EXPECT_THAT(sent("buyGift"), ElementsAre("{'type': 'one', 'chips': 100, 'gift_index': 0, 'from': 0, 'to': 3}"_j,
                                             "{'type': 'all', 'chips': 1200, 'gift_index': 11, 'from': 0, 'to': 2}"_j));
}

TEST_F(GiftsTest, AWatcherSendsNothing) {
    // The players listed leave out seat 0, the player's own, which makes them a watcher.
    sitDown(4, {{"pi", {player(1), player(2), player(3)}}});
    openFor(2);
    tap("send");
    EXPECT_THAT(sent("buyGift"), IsEmpty());
}

TEST_F(GiftsTest, AGiftShowsWhenItLands) {
    const int objects = Probe::objectCount();
    receive("buyGift", "{'type': 'one', 'gift': 4, 'from': 1, 'to': 2}"_j);
    step(0.3s);
    // Seat 2 waits for gift 4. At 0.5 s that has landed and shows, although gift 7 is already on
    // its way there. At 0.9 s gift 7 has landed everywhere.
    EXPECT_THAT(shown(), ElementsAre("gift", "gift", "", "gift"));
    receive("buyGift", "{'type': 'all', 'gift': 7, 'from': 1}"_j);
    step(0.2s);
    EXPECT_THAT(shown(), ElementsAre("", "", "4", ""));
    step(0.4s);
    EXPECT_THAT(shown(), ElementsAre("7", "7", "7", "7"));
    EXPECT_EQ(Probe::objectCount(), objects);
}

TEST_F(GiftsTest, AGiftLandsEvenInOneLongFrame) {
    receive("buyGift", "{'type': 'all', 'gift': 3, 'from': 1}"_j);
    // A stalled frame that passes both the landing and the end of the flying copy.
    Clock::advance(1s);
    stepFrame();
    EXPECT_THAT(shown(), ElementsAre("3", "3", "3", "3"));
}

TEST_F(GiftsTest, UnknownGiftsAndSeatsAreIgnored) {
    // Gift 12 is one past the last, and no table has a seat 9, whether as sender or receiver.
    for (const Json& data : "[{'gift': 12}, {'gift': -1}, {'from': 9}, {'type': 'one', 'to': 9}]"_j)
        receive("buyGift", data);
    step(0.6s);
    EXPECT_THAT(shown(), ElementsAre("gift", "gift", "gift", "gift"));
}

TEST_F(GiftsTest, AReceiverMayLeaveDuringTheFlight) {
    receive("buyGift", "{'type': 'all', 'gift': 1}"_j);
    step(0.1s);
    // Takes the seat out of playersData while a gift is heading for it. The others must still get
    // theirs, so three entries remain.
    table().LeftUser(2);
    step(0.6s);
    EXPECT_THAT(shown(), ElementsAre("1", "1", "1"));
}

} // namespace
} // namespace zorvat
