/*
 * Tests the quick chat and emoji pickers, the messages they send, and what arriving messages show
 * at the seats. Packs are put into gs() before a picker opens, and the tests then read the cells
 * it offers. Sending and showing are separate paths: a picked emoji goes out through sendMsg, and
 * floats at a seat only when receive brings a message back. Several tests compare
 * Probe::objectCount before and after, to prove that a rejected message created nothing.
 */
#include "table/chat/chat_cell_detail.h"
#include "table/chat/chat_ui.h"
#include "table/chat/emoji_render.h"
#include "table/chat/emoji_ui.h"
#include "table/table_fixture.h"

#include <QQuickItem>

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PickersTest : public TableFixture {
protected:
    void SetUp() override {
        // The scale checks in EachEmojiFloatsForItsOwnTime, at 2.9 s and 3.4 s, lie on either side
        // of this value.
        config["emojiAutoDestorySec"] = 3;
        logIn();
        sitDown(4);
    }

    static void open(std::string_view picker) {
        tap(picker, "PlayUI");
        step(0.5s);
    }

    static void ownEmoji(int start, int end, bool activated = true) {
        gs().myemojiPacks.emplace_back(Json{{"start", start}, {"end", end}, {"activated", activated}});
    }

    static std::vector<int> offeredEmoji() {
        std::vector<int> indexes;
        for (const auto& cell :
             componentsUnder<EmojiCell>(EmojiUI::Inst->node().find<ScrollView>("container").content()))
            indexes.push_back(cell->no);
        return indexes;
    }

    void emojiFrom(std::string_view userId, const Json& msg) {
        receive("sendMsg", {{"userId", userId}, {"type", "emoji"}, {"msg", msg}});
    }

    static std::size_t floating(int si) { return componentsUnder<EmojiRender>(seat(si).node()).size(); }
};

TEST_F(PickersTest, OffersActivatedPhrasesAndSendsOneOnce) {
    // A pack without the activated flag is left out whole, while an activated one without phrases
    // still shows its title. The tag in the last phrase must appear as typed.
    for (const Json& pack : "[{'title': 'One', 'activated': true, 'text': ['a', 'b']},"
                            " {'title': 'Locked', 'text': ['x']}, {'title': 'Bare', 'activated': true},"
                            " {'title': 'Two', 'activated': true, 'text': ['<b>c']}]"_j)
        gs().mychatPacks.emplace_back(pack);
    open("chat");
    EXPECT_THAT(texts("ChatUI"), ElementsAre("Quick Chat", "One", "a", "b", "Bare", "Two", "<b>c", "More Phrases"));

    // The place is looked up once and both taps go there, so the second one arrives after the
    // choice was made and must not send again.
    const QPointF phrase = at("<b>c");
    Probe::tap(phrase, 2);
    EXPECT_THAT(sent("sendMsg"), ElementsAre("{'msg': '<b>c', 'type': 'text'}"_j));
    step(0.25s);
    EXPECT_FALSE(ChatUI::Inst);
    EXPECT_FALSE(sees("<b>c"));
}

TEST_F(PickersTest, WithoutPacksTheyPointToTheStore) {
    ownEmoji(0, 12, false);
    for (const std::string_view picker : {"chat", "emoji"}) {
        open(picker);
        EXPECT_TRUE(sees("Unlock a"));
        EXPECT_TRUE(canTap("openStore"));
        tap("close");
        step(0.25s);
        EXPECT_FALSE(ChatUI::Inst || EmojiUI::Inst);
    }
}

TEST_F(PickersTest, OffersEmojiInPackOrderAsFarAsTheyExist) {
    ownEmoji(7, 9);
    ownEmoji(20, 20);
    ownEmoji(30, 40, false);
    // The end is exclusive and the range is cut to the emoji that exist, 0 to 47. So 7 to 9 gives
    // 7 and 8, 20 to 20 gives nothing, this pack gives 46 and 47 despite its huge end, and -5 to 1
    // gives 0. Packs that overlap are not merged, so 7 comes up again at the end.
    ownEmoji(46, std::numeric_limits<int>::max());
    ownEmoji(-5, 1);
    ownEmoji(7, 8);
    open("emoji");
    EXPECT_THAT(offeredEmoji(), ElementsAre(7, 8, 46, 47, 0, 7));

    sounds.clear();
    tap("sendEmoji");
    step(0.25s);
    EXPECT_THAT(sent("sendMsg"), ElementsAre("{'msg': 7, 'type': 'emoji'}"_j));
    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_FALSE(EmojiUI::Inst);
    EXPECT_EQ(floating(0), 0);
}

TEST_F(PickersTest, AStillEmojiSendsItsIndex) {
    open("emoji");
    create<EmojiRender>(table().popups)->Init(5, table().emojis[5]);
    tap("btn", "EmojiRender");
    EXPECT_EQ(lastSent("sendMsg"), "{'msg': 5, 'type': 'emoji'}"_j);
}

TEST_F(PickersTest, APhraseShowsAtItsSendersSeat) {
    receive("sendMsg", "{'userId': 'p2', 'type': 'text', 'msg': '<i>Hi', 'time': 'soon'}"_j);
    // With neither a type nor a text, this still shows as a phrase and reads "hello".
    receive("sendMsg", "{'userId': 'p3'}"_j);
    step(0.3s);
    EXPECT_EQ(seat(2).node().find<Label>("chatText").text(), "<i>Hi");
    EXPECT_TRUE(sees("<i>Hi") && sees("hello"));
    step(4.5s);
    EXPECT_FALSE(sees("<i>Hi"));
}

TEST_F(PickersTest, EachEmojiFloatsForItsOwnTime) {
    emojiFrom("p1", 47);
    // Counted from the first emoji, the second starts at 2 s. At 2.9 s both are in sight and the
    // first has full size, at 3.4 s it is shrinking, at 4.1 s only the second is left, and at 6.1
    // s none. The second is sent as the string "0", which is accepted as an index.
    step(2s);
    emojiFrom("p1", "0");
    ASSERT_EQ(floating(1), 2);
    const Node first = componentsUnder<EmojiRender>(seat(1).node()).front()->node();
    EXPECT_THAT(first.worldPosition(), IsNear(seat(1).emojiPlace.worldPosition()));
    step(0.9s);
    EXPECT_TRUE(sees("Emoji/47") && sees("Emoji/0"));
    EXPECT_EQ(first.scale().x, 1);
    step(0.5s);
    EXPECT_LT(first.scale().x, 1);
    step(0.7s);
    EXPECT_EQ(floating(1), 1);
    step(2s);
    EXPECT_EQ(floating(1), 0);
}

/// Where the seat's badges lie in the window: the finishing badge and the card count that shows.
std::vector<QRectF> badgesOf(const SPlayer& seat) {
    std::vector<QRectF> places;
    for (const char* name : {"WinnerTag", "playerCardCountTxtLeft", "playerCardCountTxtRight"}) {
        // Qt finds the item by its objectName and gives null when there is none, so all three
        // names must exist under every seat, even where the badge is hidden.
        const auto* item = seat.node().item()->findChild<QQuickItem*>(name);
        // A count's label lies on its badge.
        if (std::string_view(name) != "WinnerTag")
            item = item->parentItem();
        // An item also counts as invisible when a parent is hidden. This leaves out the card count
        // on the side that the seat does not use.
        if (item->isVisible())
            places.push_back(item->mapRectToScene(item->boundingRect()));
    }
    return places;
}

// Over the player's picture it would hide how many cards they hold and where they finished.
TEST_F(PickersTest, AnEmojiKeepsClearOfItsSeatsBadges) {
    for (const int seats : {4, 6}) {
        // Six winners cover the larger table, so every seat carries a finishing badge along with
        // its card count. That makes the two badges asserted below.
        joinRound({"l-1", "l-2"}, {{"winners", {0, 1, 2, 3, 4, 5}}}, seats);
        for (int si = 0; si < seats; ++si) {
            SCOPED_TRACE(fmt::format("seat {} of {}", si, seats));
            const std::vector<QRectF> badges = badgesOf(seat(si));
            ASSERT_EQ(badges.size(), 2);

            // Each of the four motions, from the first spring on.
            emojiFrom(si == 0 ? "me" : fmt::format("p{}", si), si % 4);
            int framesShown = 0;
            // Looks at every frame, since an emoji could cross a badge in the middle of its motion
            // and be clear of it again at the end.
            for (Seconds passed = 0s; passed < 1.2s; passed += frameTime) {
                stepFrame();
                for (const Seen& seen : Probe::look()) {
                    if (!seen.text.starts_with("Emoji/"))
                        continue;
                    ++framesShown;
                    for (const QRectF& badge : badges)
                        ASSERT_FALSE(seen.rect.intersects(badge)) << "at " << passed.count() << " s";
                }
            }
            // Without this the loop would pass just as well if no emoji ever came into sight.
            EXPECT_GT(framesShown, 60);
            // Together with the 1.2 s above this outlasts an emoji, so the next seat's frames
            // contain only its own.
            step(3s);
        }
    }
}

TEST_F(PickersTest, WhatCannotBeShownChangesNothing) {
    const int objects = Probe::objectCount();
    // 48 is one past the last emoji. The strings with a sign, a blank or no digits are refused
    // although "0" is accepted elsewhere, as are fractions, null and a number too large for a
    // 32-bit int.
    for (const Json& msg : "[48, -1, '+3', ' 3', 1.5, 'x', '', null, 99999999999999]"_j)
        emojiFrom("p1", msg);
    emojiFrom("stranger", 3);
    receive("sendMsg", "{'userId': 'stranger', 'msg': 'Psst'}"_j);
    // Compared before any time passes, so that even an object that would soon vanish by itself is
    // noticed.
    EXPECT_EQ(Probe::objectCount(), objects);
    step(0.3s);
    EXPECT_FALSE(sees("Psst") || sees("48"));
}

TEST_F(PickersTest, NothingFollowsThePlayerToTheLobbyOrTheNextTable) {
    table().OnUIClick("chat");
    table().OnUIClick("emoji");
    seat(1).OnGiftClick();
    step(0.5s);
    receive("leaveRoom");
    // Taken after leaving, when the three popups may already be gone. From here on, messages for
    // the table must not create anything in the lobby.
    const int objects = Probe::objectCount();
    emojiFrom("me", 3);
    receive("sendMsg", "{'userId': 'me', 'msg': 'Psst'}"_j);
    receive("sendCustomMsg", "{'userId': 'me', 'msg': 'Psst'}"_j);
    receive("buyGift", "{'type': 'all'}"_j);
    EXPECT_EQ(Probe::objectCount(), objects);

    sitDown(4);
    EXPECT_TRUE(canTap("customChat"));
    // The custom message that came in the lobby must not turn up as unread at the new table.
    EXPECT_FALSE(find("customChatCount"));
}

TEST_F(PickersTest, AMessagesTimeIsUniversalOrElseNow) {
    // The offset and the fraction are ignored here: 17:42:09.5 at +02:00 is read as 17:42:09
    // universal time, not 15:42:09.
    EXPECT_EQ(ChatCellDetail("{'time': '2024-03-05T17:42:09.5+02:00'}"_j).time, parseDate("2024-03-05T17:42:09Z"));
    EXPECT_EQ(ChatCellDetail("{'time': 'soon'}"_j).time, Clock::date());
}

} // namespace
} // namespace zorvat
