#include "device/desktop/stand_ins/stand_ins.h"
#include "device/notification_tray.h"
#include "table/table_fixture.h"

#include <QQuickItem>

#include <fmt/format.h>

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestNotificationTest : public TableFixture {
protected:
    void SetUp() override {
        logIn();
        desktop::createTestTray(Stage::layer(Layer::Device));
    }

    /// What a player sees of the game under the timer bonus's reminder.
    static std::vector<std::string> covered() {
        NotificationTray::Inst->schedule(
            {.id = 1, .title = "Timer Bonus", .body = "Your Timer bonus is ready! Claim your bonus coins NOW 🎁"});
        stepFrame();
        // The newest on the device's layer.
        const QQuickItem* note = Stage::layer(Layer::Device).children().back().item();
        const QRectF place = note->mapRectToScene(note->boundingRect());
        std::vector<std::string> under;
        for (const Seen& seen : Probe::look()) {
            if (seen.screen != "TestNotification" && seen.rect.intersects(place))
                under.push_back(fmt::format("{} {} \"{}\"", seen.screen, seen.name, seen.text));
        }
        return under;
    }
};

// On a desktop a notification keeps to the edge of the screen, clear of what the player is looking at.
TEST_F(TestNotificationTest, CoversNoTitleButtonSeatOrCard) {
    // The lobby's wordmark, above the panels, is all that it may touch.
    const std::string wordmark = R"(DashboardUI  "ZORVAT")";
    EXPECT_THAT(covered(), ElementsAre(wordmark)) << "the lobby";

    tap("setting");
    step(1s);
    EXPECT_THAT(covered(), ElementsAre(wordmark)) << "the settings";

    tap("close", "SettingUI");
    step(1s);
    receive("suggestedTeams", "{'suggested': [{'_id': 't', 'teamName': 'Team t'}]}"_j);
    step(1.5s);
    EXPECT_THAT(covered(), ElementsAre(wordmark)) << "the team explorer";

    joinRound(twoDeckCards(13), Json::object(), 6);
    EXPECT_THAT(covered(), IsEmpty()) << "a table of six";
    tap("customChat");
    step(1s);
    EXPECT_THAT(covered(), IsEmpty()) << "the table's chat";
}

} // namespace
} // namespace zorvat
