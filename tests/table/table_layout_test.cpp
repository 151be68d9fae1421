/*
 * Measures where the parts of the table end up, and fails when two of them overlap or one leaves
 * the window. boxes collects named rectangles for seats, trick cards, buttons and panels, and
 * expectNoOverlap compares them in pairs. The tests first crowd the table with joinFullTrick,
 * since a sparse one would hide collisions.
 */
#include "table_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zorvat {

class TableLayoutTest : public TableFixture {
protected:
    using Box = std::pair<std::string, QRectF>;

    static QRectF boxOf(const Node& node) { return node.item()->mapRectToScene(node.item()->boundingRect()); }

    static std::vector<Box> boxes() {
        Stage::settleLayout();
        std::vector<Box> all;
        for (const auto& seat : table().playersData) {
            QRectF box = boxOf(seat->node().find("winGlow"));
            for (const char* name : {"leftName", "rightName", "giftBtn"}) {
                // An inactive label takes no room, so only labels in use widen the seat's box.
                if (const Node part = seat->node().find(name); part.active())
                    box |= boxOf(part);
            }
            all.emplace_back(fmt::format("seat {}", seat->_player.si), box);
        }
        for (const auto& cell : table()._TableDeckCardlist)
            all.emplace_back(cell->_card->card_name, boxOf(cell->node()));
        // Cards of a hand overlap one another by design, so the row counts as one box from the
        // first to the last. The hand must not be empty.
        all.emplace_back("hand", boxOf(table().UserCards.front()->node()) | boxOf(table().UserCards.back()->node()));
        for (const char* name : {"backBtn", "settingBtn", "friendBtnObj", "PrivateTableCodeHolder", "chatBtnObj",
                                 "emojiBtnObj", "customChatBtnObj", "centerChip", "deckNamePlat", "waitingBox"})
            all.emplace_back(name, boxOf(table().node().find(name)));
        all.emplace_back("pot", boxOf(gs().isPrivate ? table().privatePotValueBox : table().publicPotValueBox));

        const Node pile = table().node().find("deckCardRef");
        // The pile is measured at full scale whatever it has now, and it keeps that scale
        // afterwards.
        pile.setScale(1);
        all.emplace_back("pile", boxOf(pile));
        return all;
    }

    static void expectNoOverlap() {
        const std::vector<Box> all = boxes();
        const QRectF window({}, Stage::window().size());
        for (auto a = all.begin(); a != all.end(); ++a) {
            EXPECT_TRUE(window.contains(a->second)) << a->first << " is off the screen";
            for (auto b = std::next(a); b != all.end(); ++b)
                EXPECT_FALSE(a->second.intersects(b->second)) << a->first << " overlaps " << b->first;
        }
    }

    void joinFullTrick(int seats, std::size_t handSize, Json changes = Json::object()) {
        // Applied after the caller's changes, so these keys win over them. Six cards lie in the
        // trick whatever the number of seats.
        changes.update(R"({'deck': 2, 'tos': 1, 'pv': 99999,
                           'ath': ['k-1-1', 'k-2-1', 'k-3-1', 'k-4-1', 'k-5-1', 'k-6-1']})"_j);
        joinRound(twoDeckCards(handSize), changes, seats);
    }
};

TEST_F(TableLayoutTest, NothingOverlapsInAnyLayout) {
    for (const QSize size : {QSize(1280, 720), QSize(1024, 768), QSize(1680, 720)}) {
        Stage::window().resize(size);
        // The content may take on the window's new size only later, and measuring at once could
        // use the old one.
        ASSERT_TRUE(waitFor([&] { return Stage::window().contentItem()->size() == QSizeF(size); }));
        for (int seats = 3; seats <= 6; ++seats) {
            SCOPED_TRACE(fmt::format("{} seats, {} wide", seats, size.width()));
            joinFullTrick(seats, 35);
            expectNoOverlap();
            // With two active players, every label is on the right.
            joinFullTrick(seats, 70, "{'_ip': 1, 'privateTableCode': '123456', 'ap': 2}"_j);
            EXPECT_EQ(hand().size(), 70);
            expectNoOverlap();
        }
    }
}

TEST_F(TableLayoutTest, SeatsBeyondTheLayoutAndNewcomersGetFreePlaces) {
    joinFullTrick(3, 10, {{"ms", 6}, {"pi", {player(0), player(3), player(5)}}});
    // Three places are laid out for seats 0, 3 and 5, so the seats close up: 3 takes index 1 and 5
    // takes index 2.
    EXPECT_EQ(seat(3).posSeatIndex, 1);
    EXPECT_EQ(seat(5).posSeatIndex, 2);
    expectNoOverlap();

    Json newcomer = player(1);
    newcomer.update("{'ap': 4, 'tst': 'RoundStarted'}"_j);
    receive("JT", newcomer);
    throwFrom(1, "c-2-1");
    step(0.6s);
    EXPECT_EQ(seat(5).posSeatIndex, PlayUI::getSeatIndex(5, 6));
    expectNoOverlap();

    // The next countdown lays the table out for four: after 0, 1 and 3, seat 5 comes to index 3.
    receive("RTS", "{'rts': 5}"_j);
    step(0.6s);
    ASSERT_EQ(table()._userRef.size(), 4);
    EXPECT_THAT(seat(5).node().position(), IsNear(table()._userRef[3].position()));
}

} // namespace zorvat
