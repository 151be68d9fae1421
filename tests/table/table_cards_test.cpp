/*
 * Drives the local player's cards through throws, tricks and pick-ups, and checks them both in the
 * table's lists and on the screen. Server messages go in through receive or throwFrom, taps and
 * drags through Probe, and sent or lastSent tells what the player's side asked for. A throw has
 * two halves: the request goes out first, and the server's throwCard message then confirms it, so
 * a test that stops in between sees a table that still waits. Motions move on only with step.
 */
#include "lobby/alert/alert_ui.h"
#include "table_fixture.h"

namespace zorvat {

using testing::ElementsAre;
using testing::IsEmpty;

class TableCardsTest : public TableFixture {
protected:
    static Names highCards() {
        Names cards;
        for (const auto& cell : table()._TableDeckCardlist) {
            if (cell->card_Img.tint() != Color{})
                cards.push_back(cell->_card->card_name);
        }
        return cards;
    }

    // Looks at the newest card of the trick, so the trick must not be empty. The card has to lie
    // in the first slot at three quarters of its size, face up.
    static void expectInOwnSlot() {
        const CardCell& cell = *table()._TableDeckCardlist.back();
        EXPECT_THAT(cell.node().worldPosition(), IsNear(table().deckCardsRef[0].worldPosition()));
        EXPECT_THAT(cell.node().scale(), IsNear(Vec2{0.75, 0.75}));
        EXPECT_TRUE(find(cell._card->card_name));
    }
};

TEST_F(TableCardsTest, OnlyTheLedSuitCanBeThrownWhileItIsHeld) {
    // The trick on the table was led with c, so only the two c cards may follow. They come out as
    // c-3, c-9 because the hand is sorted, not kept in the order received.
    joinRound({"l-2", "c-9", "c-3", "k-1"}, "{'ath': ['U', 'U', 'U', 'c-5']}"_j);
    EXPECT_THAT(playable(), ElementsAre("c-3", "c-9"));
    Probe::tap(at("l-2"), 2);
    EXPECT_THAT(sent("throwCard"), IsEmpty());
    Probe::tap(at("c-9"), 2);
    EXPECT_EQ(lastSent("throwCard"), "{'card': 'c-9'}"_j);

    throwFrom(0, "c-9");
    EXPECT_THAT(hand(), ElementsAre("l-2", "c-3", "k-1"));
    EXPECT_EQ(table().TableDeckCardList.size(), 2);

    // With no c in the hand, the led suit binds nothing and both cards are free.
    joinRound({"l-2", "k-1"}, "{'ath': ['U', 'U', 'U', 'c-5']}"_j);
    EXPECT_THAT(playable(), ElementsAre("l-2", "k-1"));
}

TEST_F(TableCardsTest, HoverRaisesSlowTapsToggleAndADragThrows) {
    joinRound({"l-2", "c-3", "k-1"});
    const CardCell& first = *table().UserCards[0];
    const CardCell& second = *table().UserCards[1];
    Probe::hover(at("l-2"));
    step(0.2s);
    EXPECT_NEAR(first.node().position().y, first.cardinitY + 10, 0.01);

    const QPointF spot = at("c-3");
    Probe::tap(spot);
    // Half a second separates the taps, so each one toggles the card; two in quick succession
    // would throw it.
    step(0.5s);
    EXPECT_NEAR(first.node().position().y, first.cardinitY, 0.01);
    EXPECT_EQ(first.card_Img.tint(), Color{});
    EXPECT_TRUE(second.isCardUp);
    Probe::tap(spot);
    EXPECT_FALSE(second.isCardUp);
    EXPECT_THAT(sent("throwCard"), IsEmpty());

    // Window coordinates grow downwards, so minus 90 drags the card up, out of the hand.
    Probe::drag(spot, spot - QPointF(0, 90));
    EXPECT_EQ(lastSent("throwCard"), "{'card': 'c-3'}"_j);
}

TEST_F(TableCardsTest, TheHintShowsFiveTimesAndNotForTheFirstTaps) {
    // Sixty taps at 0.45 s take 27 s, longer than the 10 s turn joinRound gives by default, hence
    // the Timer of 100.
    joinRound({"l-2", "c-3"}, "{'Timer': 100}"_j);
    for (int taps = 1; taps <= 60; ++taps) {
        table().UserCards[0]->OnPointerClick();
        step(0.45s);
        if (taps == 4)
            EXPECT_FALSE(Settings::has("showCount"));
    }
    EXPECT_EQ(Settings::getInt("showCount"), 5);
}

TEST_F(TableCardsTest, ACardThrownInMidMotionLandsInItsSlot) {
    // The turn begins at several points of the deal. The thrown card has to reach its slot from
    // wherever it was, and the two cards left must close up to 55 apart, the first at -27.5.
    for (const Seconds moment : {0.05s, 0.6s, 1.35s, 1.41s, 1.6s}) {
        SCOPED_TRACE(moment.count());
        sitDown(3);
        receive("SDC", "{'s': [{'si': 0, 'cards': ['l-2', 'l-3', 'l-4']}]}"_j);
        step(moment);
        receive("UTS", "{'nt': 0, 'turnTime': 10}"_j);
        gs().CardTap("l-4");
        stepFrame();
        table().UserCards.back()->OnEndDrag();
        step(2s);
        expectInOwnSlot();
        EXPECT_THAT(table().UserCards[0]->node().position(), IsNear(Vec2{-27.5, table().UserCards[1]->cardinitY}));
        EXPECT_TRUE(find("l-2"));
    }
}

TEST_F(TableCardsTest, TheLastCardThrowsItselfAndTheServerMayThrowForThePlayer) {
    joinRound({"l-2", "l-3"});
    // With 'auto' the server throws for the player, so the card leaves the hand without a request.
    // The repeat finds no l-3 in the hand and only brings up a notice.
    receive("throwCard", "{'si': 0, 'auto': 1, 'card': 'l-3'}"_j);
    EXPECT_THAT(hand(), ElementsAre("l-2"));
    receive("throwCard", "{'si': 0, 'auto': 1, 'card': 'l-3'}"_j);
    step(0.4s);
    EXPECT_TRUE(sees("Invalid card!"));
    EXPECT_THAT(sent("throwCard"), IsEmpty());

    // A hand of one card leaves no choice, so on the player's turn it goes without a tap.
    joinRound({"k-5"});
    step(0.3s);
    EXPECT_EQ(lastSent("throwCard"), "{'card': 'k-5'}"_j);
    expectInOwnSlot();
}

TEST_F(TableCardsTest, InputReturnsHoweverAThrowEnds) {
    // Any of these six ends the wait for a throw: the confirmation, its refusal, a new snapshot,
    // leaving the table or the room, and a fresh login. Input left off after one of them would
    // freeze the game.
    const std::function<void()> endings[] = {
        [this] { throwFrom(0, "l-2"); },        [this] { receiveError("throwCard", "Not that card"); },
        [this] { receive("GT", snapshot(4)); }, [this] { receive("leaveTable", "{'uid': 'me'}"_j); },
        [this] { receive("leaveRoom"); },       [this] { receive("GAME_LOGIN", "{'_id': 'me', 'tbid': 't'}"_j); },
    };
    for (const auto& end : endings) {
        joinRound({"l-2", "l-3"});
        table().UserCards[0]->ThrowCard();
        EXPECT_FALSE(Stage::inputEnabled());
        end();
        EXPECT_TRUE(Stage::inputEnabled());
    }
}

TEST_F(TableCardsTest, OnlyTheThrowsOwnErrorReturnsInput) {
    joinRound({"l-2", "l-3"});
    table().UserCards[0]->ThrowCard();
    // Errors for other requests can arrive while the throw is pending. Opening the input for them
    // would let the player throw a second time.
    for (const char* other : {"buyGift", "buddyListForWatch", ""}) {
        receiveError(other, "Not now");
        EXPECT_FALSE(Stage::inputEnabled()) << other;
    }
    receiveError("throwCard", "Not that card");
    EXPECT_TRUE(Stage::inputEnabled());
}

TEST_F(TableCardsTest, ARefusalGoesWithTheTableButStaysForTheTableThatGoesOn) {
    constexpr std::string_view refusal = "You cannot play this card now.";
    const struct {
        const char* end;
        Json reply;
        bool stays;
    } cases[] = {
        {"leaveTable", "{'uid': 'me'}"_j, false},
        {"leaveRoom", {}, false},
        // A restart of the server forgets the table, so the next login lands in the lobby.
        {"GAME_LOGIN", "{'_id': 'me'}"_j, false},
        {"GAME_LOGIN", "{'_id': 'me', 'tbid': 't'}"_j, true},
    };
    // Music has to be on, or the mute check below could not tell the table's silence from the
    // setting.
    gs().isMusic = true;
    for (const auto& [end, reply, stays] : cases) {
        joinRound({"l-2", "l-3"});
        table().UserCards[0]->ThrowCard();
        receiveError("throwCard", refusal);
        step(0.5s);
        ASSERT_TRUE(sees(refusal));
        receive(end, reply);
        step(0.5s);
        EXPECT_EQ(sees(refusal), stays) << end << " " << reply.dump();
        // The music of the lobby, which the table silenced, comes back with it.
        EXPECT_EQ(gs().BgSfx.muted(), stays) << end << " " << reply.dump();
        // The last case leaves its refusal open, so it is closed before the lobby's alert is
        // tried.
        AlertUI::Inst->CloseAlert();
    }

    // An alert over the lobby is the lobby's, and a new login leaves it.
    receive("leaveRoom");
    receiveError("buyShopItem", "Not now");
    receive("GAME_LOGIN", "{'_id': 'me'}"_j);
    step(0.5s);
    EXPECT_TRUE(sees("Not now"));
}

TEST_F(TableCardsTest, TheHighCardIsTinted) {
    const struct {
        int deck;
        Names trick;
        const char* high;
    } cases[] = {{1, {"c-5", "c-9", "c-7"}, "c-9"}, {1, {"k-3", "c-13"}, "k-3"}, {2, {"f-10-0", "f-10-1"}, "f-10-1"}};
    // c-9 is the highest of the led suit; k-3 beats c-13 although its number is lower; of two
    // equal cards from two decks, the second one thrown gets the tint.
    for (const auto& [deck, trick, high] : cases) {
        joinRound({}, {{"deck", deck}, {"tos", 1}});
        for (int si = 1; const std::string& card : trick)
            throwFrom(si++, card);
        EXPECT_THAT(highCards(), ElementsAre(high));
    }
}

TEST_F(TableCardsTest, ADiscardedTrickTurnsOverOntoThePile) {
    joinRound({"l-2", "l-3"}, "{'tos': 1, 'ath': ['c-2', 'c-3', 'c-4', 'c-5']}"_j);
    // The reference turns false when the card is destroyed, which lets the test time the end of
    // the sweep: still there after 0.75 s, gone by 0.85 s.
    const Ref<CardCell> swept = table()._TableDeckCardlist[0];
    // A handWon that names winners leaves the four cards lying; the one without winners further
    // down sweeps them away.
    receive("handWon", "{'winners': ['x']}"_j);
    EXPECT_EQ(table().TableDeckCardList.size(), 4);

    receive("handWon");
    // This card comes in during the sweep. It belongs to the next trick and must outlive the old
    // one.
    throwFrom(1, "k-9");
    step(0.75s);
    EXPECT_FALSE(find("c-2"));
    EXPECT_TRUE(swept);
    step(0.1s);
    EXPECT_FALSE(swept);
    EXPECT_TRUE(table().node().find("deckCardRef").visible());
    EXPECT_THAT(highCards(), ElementsAre("k-9"));
}

TEST_F(TableCardsTest, HeldGameTimeHoldsTheTricksMotionsButNotItsEnd) {
    joinRound({"l-2", "c-9"}, "{'tos': 1, 'ath': ['c-2', 'c-3']}"_j);
    const Ref<CardCell> swept = table()._TableDeckCardlist[0];
    // Scale 0 stops the tweens, but the wait that ends the trick runs on. If it stopped too, old
    // cards would still lie under the next trick.
    Clock::setScale(0);
    receive("handWon");
    step(0.65s);
    EXPECT_TRUE(swept);
    EXPECT_NEAR(swept->node().scale().y, 0.75, 1e-6) << "its tweens stand";
    step(0.1s);
    EXPECT_FALSE(swept);

    throwFrom(1, "c-5");
    receive("setCards", "{'si': 0, 'cards': ['c-9', 'c-5', 'l-2']}"_j);
    step(0.6s);
    EXPECT_THAT(hand(), ElementsAre("l-2", "c-5", "c-9"));
}

TEST_F(TableCardsTest, APickedUpTrickIsSortedIntoTheHand) {
    joinRound({"l-2", "c-9", "k-1"});
    Probe::tap(at("c-9"), 2);
    throwFrom(0, "c-9");
    throwFrom(1, "f-4");
    // Both trick cards come back into the hand, which shows them in the order l, c, f, k. Four
    // cards at 55 apart start at -82.5, which puts the second at -27.5.
    receive("setCards", "{'si': 0, 'cards': ['l-2', 'k-1', 'c-9', 'f-4']}"_j);
    receive("UTS", "{'nt': 0, 'turnTime': 10}"_j);
    step(1s);
    EXPECT_THAT(playable(), ElementsAre("l-2", "c-9", "f-4", "k-1"));
    EXPECT_THAT(table().UserCards[1]->node().position(), IsNear(Vec2{-27.5, table().UserCards[0]->cardinitY}));

    // The throw of f-4 is still unconfirmed when seat 2 picks the trick up, and the card has to
    // leave the table all the same.
    Probe::tap(at("f-4"), 2);
    receive("setCards", "{'si': 2, 'cards': ['f-4', 'f-5']}"_j);
    step(0.7s);
    EXPECT_FALSE(find("f-4"));
    EXPECT_EQ(seat(2).userInfo.player_cards.size(), 2);
}

TEST_F(TableCardsTest, BadgesFollowTheFinishingOrderOnce) {
    // Seat 2 has its badge from the snapshot, so only seat 0 is news. It comes once as the text
    // '0' and once as a number, yet the sound plays a single time.
    joinRound({}, "{'tos': 1, 'winners': [2]}"_j);
    receive("handWon", "{'winners': [2, '0']}"_j);
    receive("handWon", "{'winners': [2, 0]}"_j);
    EXPECT_EQ(seat(2).WinnerTag.sprite(), table().WinnerSprites[0]);
    EXPECT_EQ(seat(0).WinnerTag.sprite(), table().WinnerSprites[1]);
    EXPECT_EQ(std::ranges::count(sounds, "badge"), 1);
}

} // namespace zorvat
