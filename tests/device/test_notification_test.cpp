#include "device/desktop/stand_ins/stand_ins.h"
#include "device/notification_tray.h"
#include "hub/promotional_detail.h"
#include "table/table_fixture.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <fmt/format.h>

namespace zorvat {
namespace {

using testing::IsEmpty;

class TestNotificationTest : public TableFixture {
protected:
    void SetUp() override {
        launch();
        desktop::createTestTray(Stage::layer(Layer::Device));
    }

    static void show() {
        NotificationTray::Inst->schedule(
            {.id = 1, .title = "Timer Bonus", .body = "Your Timer bonus is ready! Claim your bonus coins NOW 🎁"});
        stepFrame();
    }

    /// The notification that shows, if one does.
    static const QQuickItem* shown() {
        for (const Node& shown : Stage::layer(Layer::Device).children()) {
            const QQuickItem* note = shown.item();
            if (note->isVisible() && note->findChild<QQuickItem*>("notificationTitle"))
                return note;
        }
        return nullptr;
    }

    /// Where it is, in window pixels.
    static QRectF place() {
        const QQuickItem* note = shown();
        EXPECT_TRUE(note) << "no notification in sight";
        return note ? note->mapRectToScene(note->boundingRect()) : QRectF();
    }

    /// What a player sees of the game under the notification that shows.
    static std::vector<std::string> under() {
        const QRectF place = TestNotificationTest::place();
        std::vector<std::string> covered;
        for (const Seen& seen : Probe::look()) {
            if (seen.screen != "TestNotification" && seen.rect.intersects(place))
                covered.push_back(fmt::format("{} {} \"{}\"", seen.screen, seen.name, seen.text));
        }
        return covered;
    }

    /// The same, for a notification that comes now.
    static std::vector<std::string> covered() {
        show();
        return under();
    }

    static Json dailyBonus() {
        return R"({'remainingTimeSec': 0, 'bonus': {'total_chips': 900, 'bonus_index': 1, 'day_bonus': 5, 'day': 1}})"_j;
    }
};

// On a desktop a notification keeps clear of what the player reads or presses, whatever comes under it.
TEST_F(TestNotificationTest, CoversNoTitleTextOrControlOfAnyScreenOrPopup) {
    connect();
    EXPECT_THAT(covered(), IsEmpty()) << "the login screen";

    // A bonus that is due at once is announced as the player logs in, while the daily bonus opens under it.
    logIn(dailyBonus());
    step(1.5s);
    EXPECT_THAT(under(), IsEmpty()) << "the daily bonus, opened under it";
    EXPECT_THAT(covered(), IsEmpty()) << "the daily bonus";
    tap("close", "DailyBonusUI");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the lobby";

    receive("winnerNotification", "{'pp': '3', 'message': 'Basalt won 12,500 chips!'}"_j);
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the winner ticker";

    // What a push that came with the start brings.
    receive("addBuddyReq", "{'_id': 'b', 'userName': 'Bob', 's': 'mark'}"_j);
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "a friend request";
    receive("inviteFriendsToPlay", "{'senderUser': 'Bob', 'tableId': 't', 'bootAmount': 5000}"_j);
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "an invitation";
    receiveError("any", "Your stake is back.");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "an alert";

    const auto promotion = gs().promotionalDetail = std::make_shared<PromotionalDetail>();
    promotion->prob = 100;
    promotion->_promMainTex = promotion->_closeTex = gs().gameIcon;
    GS::OpenScreenUI("Dashboard");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the promotion";
}

TEST_F(TestNotificationTest, CoversNothingOfTheLobbysSheetsOrOfATable) {
    logIn();
    tap("setting");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the settings";
    tap("close", "SettingUI");
    step(1s);
    receive("suggestedTeams", "{'suggested': [{'_id': 't', 'teamName': 'Team t'}]}"_j);
    step(1.5s);
    EXPECT_THAT(covered(), IsEmpty()) << "the team explorer";

    for (const int seats : {3, 4, 5, 6}) {
        joinRound(twoDeckCards(13), Json::object(), seats);
        EXPECT_THAT(covered(), IsEmpty()) << "a table of " << seats;
    }
    tap("customChat");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the table's chat";
    receive("GT", snapshot(3));
    step(0.6s);
}

// As far from the window's edges as the lobby's header, with as much room to what it keeps clear of, and its text
// no smaller in a narrow window.
TEST_F(TestNotificationTest, KeepsTheHeadersMarginsAndAReadableSizeAtEveryAspect) {
    logIn();
    for (const QSize size : {QSize(1280, 720), QSize(960, 720), QSize(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{} wide", size.width()));
        Stage::window().resize(size);
        ASSERT_TRUE(waitFor([&] { return Stage::window().contentItem()->size() == QSizeF(size); }));
        show();
        const double unit = Stage::canvas().item()->scale();
        const QRectF note = place();
        EXPECT_GE(note.top(), 22 * unit - 0.5);
        EXPECT_NEAR(size.width() - note.right(), 22 * unit, 0.5);
        const QRectF room = note.adjusted(-12 * unit + 0.5, -12 * unit + 0.5, 12 * unit - 0.5, 12 * unit - 0.5);
        for (const Seen& seen : Probe::look())
            EXPECT_TRUE(seen.screen == "TestNotification" || !seen.rect.intersects(room))
                << seen.screen << " " << seen.name;
        const auto* body = shown()->findChild<QQuickItem*>("notificationBody");
        EXPECT_GE(body->property("font").value<QFont>().pixelSize() * note.height() / shown()->height(), 16);
    }
}

TEST_F(TestNotificationTest, GreetsANewPlayersFirstTableClearOfTheWelcome) {
    logIn("{'new': true}"_j);
    receive("GT", snapshot(3));
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the welcome";
}

} // namespace
} // namespace zorvat
