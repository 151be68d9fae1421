/*
 * Checks when screens are built: their places stand bare after the first frame, then fill while
 * the start waits for a login, on first use, or at a screen switch. Comparing the layers in order
 * also shows that a late screen takes its own place and does not come to the front.
 */
#include "app/scene.h"
#include "lobby/alert/alert_ui.h"
#include "net/socket_handler.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

/// What stands on a layer, back to front, by class; a bare place is "-".
std::vector<std::string> standing(Layer layer) {
    std::vector<std::string> names;
    for (const Node& child : Stage::layer(layer).children()) {
        // A child whose first component is no screen is left out, so the lists hold only bare
        // places and screens.
        const std::vector<Component*> components = Components::on(child);
        if (components.empty())
            names.emplace_back("-");
        else if (components.front()->isScreen())
            names.push_back(components.front()->className());
    }
    return names;
}

class FirstFrameTest : public GameTest {
protected:
    // Runs a single frame, so that the bare places can still be seen.
    void start() {
        createGame(deployment);
        stepFrame();
    }
};

TEST_F(FirstFrameTest, WhatTheFirstFrameDoesNotShowIsBuiltWhileTheStartWaitsToLogIn) {
    start();
    EXPECT_THAT(standing(Layer::Screens), ElementsAre("-", "-", "LoginUI"));
    EXPECT_THAT(standing(Layer::Overlays), ElementsAre("NetworkPreLoader", "-", "PreLoader"));

    http->answer("getConfig", {.body = toText(config)});
    // The limit of 30 frames makes a socket that never connects fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 30 && !SocketHandler::Inst->isSocketConnected(); ++frame)
        stepFrame();
    stepFrame();
    ASSERT_TRUE(waitFor([] { return standing(Layer::Overlays).at(1) == "AlertUI"; }));
    EXPECT_THAT(standing(Layer::Screens), ElementsAre("DashboardUI", "PlayUI", "LoginUI"));
    EXPECT_THAT(standing(Layer::Popups), ElementsAre("SettingUI"));
    EXPECT_THAT(standing(Layer::Overlays), ElementsAre("NetworkPreLoader", "AlertUI", "PreLoader"));
    // Still the wait: no screen has been switched to.
    EXPECT_EQ(gs().currentState, UIState::None);
}

TEST_F(FirstFrameTest, AScreenIsBuiltWhenFirstUsedAndEveryOneForAScreenSwitch) {
    start();
    // As a maintenance notice would come in front.
    Node::createEmpty(Stage::layer(Layer::Overlays));
    AlertUI::Inst->InitAlert("Hello");
    // The alert fills the place between the loaders, behind the bare node added last.
    EXPECT_THAT(standing(Layer::Overlays), ElementsAre("NetworkPreLoader", "AlertUI", "PreLoader", "-"));
    EXPECT_THAT(standing(Layer::Screens), ElementsAre("-", "-", "LoginUI"));

    GS::OpenScreenUI("Dashboard");
    stepFrame();
    // Only the dashboard was asked for, yet the other screens are built with it.
    EXPECT_THAT(standing(Layer::Screens), ElementsAre("DashboardUI", "PlayUI", "LoginUI"));
    EXPECT_THAT(standing(Layer::Popups), ElementsAre("SettingUI"));
    EXPECT_EQ(gs().currentState, UIState::Dashboard);
}

} // namespace
} // namespace zorvat
