/*
 * Checks nodes, their tweens, particles, popups and animations written in templates against a
 * clock that the tests step by hand. Templates are built from source text, and handles found by
 * object name are then moved, faded or destroyed while step runs the frames. Most results are read
 * after a chosen amount of game time, so the order of changes and steps is part of what is tested.
 * Where real time matters, waitFor or a sleep lets it pass without stepping the game.
 */
#include "support/scene_test.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <thread>

namespace zorvat {
namespace {

class NodeTest : public SceneTest {
protected:
    // On a canvas of 1280 by 720 the box's centre lies at 840, 160 from the top left, which is 200
    // right of and 200 above the middle. The card's centre is at 190, 20 within the box, hence 90,
    // 80 from the box's centre.
    Node root = fromQml(R"(Item {
        anchors.fill: parent
        Item {
            objectName: "box"; x: 740; y: 60; width: 200; height: 200
            Rectangle { objectName: "card"; width: 20; height: 40; anchors.right: parent.right }
        }
    })");
    Node box = root.find("box");
    Node card = root.find("card");
};

TEST_F(NodeTest, PositionsAreBetweenCentresWithYUpAndAnglesCounterClockwise) {
    EXPECT_THAT(box.position(), IsNear(Vec2{200, 200}));
    EXPECT_THAT(card.position(), IsNear(Vec2{90, 80}));

    // The offset 50, 0 is stretched by two to 100, 0, turned a quarter counter-clockwise to 0,
    // 100, and added to the box's 200, 200. The home position keeps the layout's value through all
    // this.
    card.setPosition({50, 0});
    box.setRotation(90);
    box.setScale({2, 1});
    EXPECT_THAT(card.worldPosition(), IsNear(Vec2{200, 300}));
    EXPECT_THAT(card.homePosition(), IsNear(Vec2{90, 80}));

    // A new parent keeps the node where it is on screen, so the position under the centred layer
    // equals the former world position.
    card.setParent(Stage::layer(Layer::Popups));
    EXPECT_THAT(card.position(), IsNear(Vec2{200, 300}));
}

TEST_F(NodeTest, TheCanvasFillsAnyWindowAndHoldsTheDesignSize) {
    // The design size of 1280 by 720 is kept whole and the spare side grows: 1024 by 768 is scaled
    // by 0.8 and gains height, 2520 by 1080 is scaled by 1.5 and gains width.
    for (const auto& [window, canvas] : {std::pair{QSize(1024, 768), Vec2{1280, 960}}, {{2520, 1080}, {1680, 720}}}) {
        Stage::window().resize(window);
        EXPECT_TRUE(waitFor([&] { return distance(root.size(), canvas) < 0.01; }));
    }
}

TEST_F(NodeTest, FadedOrShrunkIsInvisibleButStaysActive) {
    box.setAlpha(0);
    EXPECT_FALSE(card.visible());
    EXPECT_TRUE(card.activeInHierarchy());

    box.hide();
    box.setAlpha(1);
    EXPECT_FALSE(card.visible());
    // One axis at zero is enough to make the box and what it holds invisible, even after it is
    // shown again.
    box.setScale({1, 0});
    box.show();
    EXPECT_FALSE(card.visible());
    box.setScale(1);
    EXPECT_TRUE(card.visible());
}

TEST_F(NodeTest, ATweenWaitsReadsItsStartLateAndEndsExactly) {
    int ended = 0;
    box.tween().moveX(100).scale(2).over(1s).delay(1s).ease(Ease::Linear).then([&] { ++ended; });
    step(0.5s);
    // Moved during the delay, the box must start from 0, not from the 200 it had when the tween
    // was made. After 1.5 s the tween is halfway, at 50; an early reading of the start would give
    // 150.
    box.setX(0);
    step(1s);
    EXPECT_THAT(box.position(), IsNear(Vec2{50, 200}));
    step(0.5s);
    EXPECT_EQ(box.scale(), (Vec2{2, 2}));
    EXPECT_EQ(ended, 1);
}

TEST_F(NodeTest, ANewerTweenTakesOverOnlyWhatItChanges) {
    bool movedOn = false;
    box.tween().scale(0.5).over(2s);
    box.tween().moveWorld({0, 0}).over(2s).then([&] { movedOn = true; });
    // This takes over the position and the horizontal scale once its delay is over. The first
    // tween goes on with the vertical scale and brings it to 0.5, while the overtaken move never
    // reports its end.
    box.tween().scaleX(-1).move({10, 10}).over(0.2s).delay(0.1s);
    step(3s);
    EXPECT_EQ(box.scale(), (Vec2{-1, 0.5}));
    EXPECT_THAT(box.position(), IsNear(Vec2{10, 10}));
    EXPECT_FALSE(movedOn);
}

TEST_F(NodeTest, PathsPassThroughTheirPointsAndTurnsTakeTheShortWay) {
    // 270 degrees is the same turn as -90, so the short way to 0 passes -45 at half time. The path
    // is given in world coordinates, although the card sits in a box that is off centre.
    card.setRotation(270);
    card.tween().moveAlong({{0, 0}, {100, 50}, {0, 100}}).rotate(0).over(1s).ease(Ease::Linear);
    step(0.5s);
    EXPECT_THAT(card.worldPosition(), IsNear(Vec2{100, 50}));
    EXPECT_NEAR(card.rotation(), -45, 0.01);
    step(0.5s);
    EXPECT_THAT(card.worldPosition(), IsNear(Vec2{0, 100}));
}

TEST_F(NodeTest, TurnsFadesAndValuesFollowTheirCurves) {
    Owner owner;
    std::vector<double> values;
    card.tween().rotateY(180).fade(0).over(1s).ease(Ease::Linear);
    // At half time InQuad has covered a quarter of the way, so the value is 10 + 10 * 0.25 = 12.5.
    tweenValue(owner, 10, 20, [&](double value) { values.push_back(value); }).over(1s).ease(Ease::InQuad);
    step(0.5s);
    EXPECT_NEAR(card.tilt().y, 90, 2);
    EXPECT_NEAR(card.alpha(), 0.5, 0.02);
    EXPECT_NEAR(values.back(), 12.5, 0.4);
    step(0.5s);
    EXPECT_EQ(card.tilt(), (Vec2{0, 180}));
    EXPECT_FALSE(card.visible());
    EXPECT_EQ(values.back(), 20);

    // Covers the curves up to OutElastic, so one declared after it would need a new limit here.
    // The end must be exactly 1, because tweens promise to land exactly on their target.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutElastic); ++ease) {
        EXPECT_NEAR(eased(Ease(ease), 0), 0, 1e-9) << ease;
        EXPECT_EQ(eased(Ease(ease), 1), 1) << ease;
    }
    EXPECT_GT(eased(Ease::OutBack, 0.7), 1);
}

TEST_F(NodeTest, AnOvershootingShrinkStopsAtZeroAndAMirrorStaysMirrored) {
    const Node shrinking = fromQml("Item { width: 10; height: 10 }");
    const Node mirrored = fromQml("Item { width: 10; height: 10 }");
    mirrored.setScale({-1, 1});
    // OutBack runs past its target before it settles. Shrinking to 0 would therefore turn negative
    // and flip the item for some frames, so the scale has to be held at zero. The mirrored item
    // overshoots from -1 beyond -2 and keeps its sign.
    shrinking.tween().scale(0).over(0.4s).ease(Ease::OutBack);
    mirrored.tween().scale({-2, 2}).over(0.4s).ease(Ease::OutBack);
    // Thirty frames of a sixtieth make 0.5 s, enough to see the whole of the 0.4 s tween and its
    // end.
    for (int frame = 0; frame < 30; ++frame) {
        step(Seconds(1.0 / 60));
        ASSERT_GE(shrinking.scale().x, 0) << frame;
        ASSERT_LT(mirrored.scale().x, 0) << frame;
    }
    EXPECT_EQ(shrinking.scale(), (Vec2{0, 0}));
    EXPECT_EQ(mirrored.scale(), (Vec2{-2, 2}));
}

class ParticlesTest : public SceneTest {
protected:
    // Counts the particle systems below the item by class name, because they are created and
    // removed as needed and cannot be held on to.
    long systems() const {
        const auto all = sparks.item()->findChildren<QQuickItem*>();
        return std::ranges::count_if(all,
                                     [](const QQuickItem* item) { return item->inherits("QQuickParticleSystem"); });
    }

    Particles sparks = fromQml("Item { Particles { objectName: 'it'; kind: 'sparks'; width: 100; height: 100 } }")
                           .find<Particles>("it");
};

TEST_F(ParticlesTest, TheyExistOnlyWhileInTheAir) {
    EXPECT_EQ(systems(), 0);
    sparks.burst(10);
    step(0.1s);
    EXPECT_EQ(systems(), 1);
    step(2s);
    EXPECT_EQ(systems(), 0);

    sparks.play();
    step(5s);
    EXPECT_EQ(systems(), 1);
    // Stopping ends the emission; the system stays until the particles already out have faded,
    // which takes less than the 2 s stepped here.
    sparks.stop();
    step(2s);
    EXPECT_EQ(systems(), 0);
}

TEST_F(ParticlesTest, OutOfSightTheyEndOnTheGamesClock) {
    sparks.burst(10);
    step(0.5s);
    sparks.set("visible", false);
    step(0.1s);
    // With only a pause left to run, Qt used to time it by the wall clock, and to end it inside the
    // next particle system's creation: a binding loop that left that system running for good.
    std::this_thread::sleep_for(1200ms);
    sparks.set("visible", true);
    // Only 0.6 s of game time has passed since the burst, so the system must still be there,
    // whatever the wall clock says.
    EXPECT_EQ(systems(), 1);
    step(1s);
    EXPECT_EQ(systems(), 0);
}

TEST_F(ParticlesTest, WhatIsBurstDuringTheWarmUpGoesOutAfterIt) {
    // No system at all counts as empty too, so the last check needs both a system and particles in
    // it.
    const auto empty = [&] {
        const auto all = sparks.item()->findChildren<QQuickItem*>();
        const auto system =
            std::ranges::find_if(all, [](const QQuickItem* item) { return item->inherits("QQuickParticleSystem"); });
        return system == all.end() || (*system)->property("empty").toBool();
    };
    sparks.burst(10);
    step(0.05s);
    EXPECT_TRUE(empty()) << "emitted before the picture could be ready";
    step(0.1s);
    EXPECT_FALSE(empty());
}

// The screen is destroyed in the frame in which a new system's warm-up ends: its objects count as gone,
// but are deleted only at the end of that frame.
TEST_F(ParticlesTest, TheirScreenMayEndAsTheWarmUpEnds) {
    // A first warm-up that ends in peace, so that the compiled code has looked its names up once, as in the game.
    sparks.burst(10);
    step(0.5s);
    Owner owner;
    // Ends the screen at one to ten frames, about 0.02 to 0.17 s after the burst, which spans the
    // warm-up. No check is needed in the loop, since the fixture fails on any QML warning.
    for (int frame = 1; frame <= 10; ++frame) {
        const Node screen = fromQml("Item { Particles { objectName: 'it'; width: 100; height: 100 } }");
        screen.find<Particles>("it").burst(10);
        owner.after(Seconds(frame / 60.0), [screen] { screen.destroy(); });
        step(0.3s);
    }
}

TEST_F(NodeTest, APopupClosesOnceEvenWhileItIsStillOpening) {
    const Node popup = fromQml("Popup {}");
    const Node panel = popup.find("popup");
    PopupMotion motion(popup.find("BlurBG"), panel, popup.find("closeBtn"));
    int closings = 0;
    motion.slideIn(Side::Right);
    step(0.1s);
    // Closing starts while the popup is still sliding in. The second request below must not report
    // another closing.
    motion.slideOut(Side::Left, [&] { ++closings; });
    step(0.3s);
    motion.slideOut(Side::Left, [&] { ++closings; });
    step(0.3s);
    EXPECT_EQ(closings, 1);

    // Opening again after a close has to bring the panel back to the middle and must not set off
    // the earlier callback.
    motion.slideIn(Side::Top);
    step(2s);
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(panel.worldPosition(), IsNear(Vec2{}));
    EXPECT_TRUE(popup.find("closeBtn").visible());
}

TEST_F(NodeTest, TemplateAnimationsFollowTheSteppedClock) {
    const Node spinner = fromQml("Item { NumberAnimation on rotation { from: 0; to: -100; duration: 10000 } }");
    step(5s);
    // Halfway the template has turned by -50, and QML counts clockwise, so the node reads 50
    // counter-clockwise.
    EXPECT_NEAR(spinner.rotation(), 50, 1);
}

TEST_F(NodeTest, TemplatePausesAndTimersWaitOnTheGamesClockEvenWhenNothingElseMoves) {
    const Node waiting = fromQml(R"(Item {
        property int pauses: 0
        property int ticks: 0
        SequentialAnimation { running: true; PauseAnimation { duration: 150 } ScriptAction { script: pauses++ } }
        Timer { interval: 150; running: true; repeat: true; onTriggered: ticks++ }
    })");
    const auto counts = [&] {
        return std::pair(waiting.item()->property("pauses").toInt(), waiting.item()->property("ticks").toInt());
    };

    // Lets 400 ms of real time pass with the game's clock unstepped, well beyond the 150 ms that
    // both are waiting for.
    const auto later = std::chrono::steady_clock::now() + 400ms;
    EXPECT_TRUE(waitFor([&] { return std::chrono::steady_clock::now() > later; }));
    EXPECT_EQ(counts(), std::pair(0, 0)) << "real time alone moved them";

    step(0.12s);
    EXPECT_EQ(counts(), std::pair(0, 0));
    // Brings the game time to 0.17 s, just past the first 0.15 s.
    step(0.05s);
    EXPECT_EQ(counts(), std::pair(1, 1));

    Clock::setScale(0);
    EXPECT_TRUE(waitFor([&] { return std::chrono::steady_clock::now() > later + 400ms; }));
    step(1s);
    EXPECT_EQ(counts(), std::pair(1, 1)) << "they ran while the game's clock stood";
    Clock::setScale(1);
    // Now 0.47 s of running game time have passed: the timer fired at 0.15, 0.3 and 0.45 s, while
    // the pause runs once.
    step(0.3s);
    EXPECT_EQ(counts(), std::pair(1, 3));
}

TEST_F(NodeTest, ADestroyedScreensAnimationsEndWithIt) {
    Owner owner;
    // Destroyed in every frame around the pause's end: the items stay until the end of that frame.
    for (int frame = 1; frame <= 10; ++frame) {
        // The pause ends after six frames of a sixtieth, inside the range of the loop. The script
        // uses an item of the same screen, so running it after that screen has gone would show as
        // a QML warning.
        const Node screen = fromQml(R"(Item {
            Item { id: box }
            SequentialAnimation { running: true; PauseAnimation { duration: 100 } ScriptAction { script: box.width = 5 } }
        })");
        owner.after(Seconds(frame / 60.0), [screen] { screen.destroy(); });
        step(0.3s);
    }
}

TEST_F(NodeTest, AStillWindowDrawsNoFrames) {
    int frames = 0;
    // Declared after the counter it feeds, so it is destroyed first and takes the connection with
    // it; the window outlives this test.
    QObject counter;
    QObject::connect(&Stage::window(), &QQuickWindow::afterRendering, &counter, [&] { ++frames; });
    const auto framesDuring = [&](Seconds time) {
        frames = 0;
        for (Seconds left = time; left > 0s; left -= 0.1s) {
            step(0.1s);
            int polls = 0;
            // Polls eleven times after a step, so that a frame asked for late is still counted.
            EXPECT_TRUE(waitFor([&] { return ++polls > 10; }));
        }
        return frames;
    };

    card.tween().scale(2).over(0.5s);
    // The tween ends within this second. The next second must then pass without a single frame,
    // which shows that nothing keeps asking for redraws.
    EXPECT_GT(framesDuring(1s), 0);
    EXPECT_EQ(framesDuring(1s), 0);
}

} // namespace
} // namespace zorvat
