/*
 * Tests behaviours that are attached to a node and change it as frames pass: scaling by distance,
 * spinning, a component that removes itself, and scroll views inside each other. The first three
 * step the clock and read the node. The scroll tests send real mouse events to the window and read
 * how far each view has moved.
 */
#include "engine/behaviours/customize_rotate.h"
#include "engine/behaviours/fish_eye_view.h"
#include "engine/behaviours/nested_scroll_view.h"
#include "engine/behaviours/pin_to_safe_area.h"
#include "support/scene_test.h"

#include <QQuickWindow>
#include <QTest>

namespace zorvat {
namespace {

using BehavioursTest = SceneTest;

TEST_F(BehavioursTest, FishEyeShrinksWithDistanceUpToALimit) {
    const Node root = fromQml(R"(Item { Item { objectName: "mark" } Item { objectName: "cell" } })");
    const Node cell = root.find("cell");
    attach<fishEyeView>(cell, root.find("mark"));

    // The mark lies at the origin, so (12, -16) is 20 away and gives 0.9. At 100 the scale stops
    // at its limit of 0.8, and at no distance it is full.
    const std::pair<Vec2, double> cases[] = {{{12, -16}, 0.9}, {{100, 0}, 0.8}, {{0, 0}, 1}};
    for (const auto& [position, scale] : cases) {
        cell.setPosition(position);
        step(0.05s);
        EXPECT_NEAR(cell.scale().x, scale, 1e-6);
    }
}

TEST_F(BehavioursTest, SpinnerTurnsItsAxesOnFromWhereTheyWere) {
    const Node node = fromQml("Item {}");
    node.setRotation(10);
    const auto spinner = attach<CustomizeRotate>(node);
    step(0.5s);
    // Y is the axis that turns unless another is chosen. The tolerance allows for the frames that
    // make up the half second.
    EXPECT_NEAR(node.tilt().y, 50, 2);

    // A second passes while it is disabled and must add nothing, or the turn about Y would no
    // longer be 50 at the end.
    spinner->setEnabled(false);
    step(1s);
    spinner->isYAxis = false;
    spinner->isZAxis = true;
    spinner->speed = 2;
    spinner->setEnabled(true);
    step(0.5s);
    // The 10 degrees set at the start, plus 100 for half a second at speed 2.
    EXPECT_NEAR(node.rotation(), 110, 4);
    EXPECT_NEAR(node.tilt().y, 50, 2);
    EXPECT_EQ(node.tilt().x, 0);
}

TEST_F(BehavioursTest, SafeAreaRemovesItselfAndLeavesItsNode) {
    const Node node = fromQml("Item {}");
    attach<PinToSafeArea>(node);
    step(0.05s);
    // The component takes itself away within the step and clears its instance, but its node must
    // stay active.
    EXPECT_FALSE(PinToSafeArea::Inst);
    EXPECT_FALSE(componentOf<PinToSafeArea>(node));
    EXPECT_TRUE(node.active());
}

// Holds one scroll view inside another and the pointer that drags them. A test calls nest first,
// then dragFrom, and release last, since the button stays down in between.
class NestedScrollTest : public SceneTest {
protected:
    void nest(std::string_view outerDirection, std::string_view innerDirection) {
        // The doubled braces are literal ones for the formatter. The inner view is formatted first
        // and put in as the last argument of the outer. It is 600 wide in an outer view of 1200,
        // so from x 600 on a press meets the outer view alone.
        constexpr auto view = R"(Flickable {{
            objectName: "{}"; flickableDirection: Flickable.{}Flick
            width: {}; height: 700; contentWidth: 3000; contentHeight: 3000; {}
        }})";
        const Node root = fromQml(
            "Item { " +
            fmt::format(view, "outer", outerDirection, 1200, fmt::format(view, "inner", innerDirection, 600, "")) +
            "}");
        outer = root.find<ScrollView>("outer");
        inner = root.find<ScrollView>("inner");
        // Only the inner view gets the behaviour; the outer one stays an ordinary view.
        attach<NestedScrollView>(inner);
    }

    /// Presses, and moves in several strides along each leg.
    void dragFrom(QPoint start, std::initializer_list<QPoint> strides) {
        pointer = start;
        QTest::mousePress(&Stage::window(), Qt::LeftButton, {}, pointer);
        for (const QPoint stride : strides) {
            // Five moves for each stride, so a stride of -20 covers 100 pixels.
            for (int i = 0; i < 5; ++i)
                QTest::mouseMove(&Stage::window(), pointer += stride);
        }
    }

    // Lets go where the last move ended.
    void release() const { QTest::mouseRelease(&Stage::window(), Qt::LeftButton, {}, pointer); }

    ScrollView outer;
    ScrollView inner;
    QPoint pointer;
};

TEST_F(NestedScrollTest, TheFirstMoveDecidesWhichViewScrolls) {
    constexpr QPoint left(-20, 0);
    constexpr QPoint up(0, -20);
    // The even diagonal goes to whichever view is vertical, the inner one in the third case and
    // the outer one in the fourth. The second leg shows that a later change of direction does not
    // hand the drag over. If both views run the same way, the outer one scrolls.
    const struct {
        const char* outer;
        const char* inner;
        QPoint first;
        QPoint then;
        bool toOuter;
    } cases[] = {
        {"Horizontal", "Vertical", left, up, true},
        {"Horizontal", "Vertical", up, left, false},
        {"Horizontal", "Vertical", left + up, left, false},
        {"Vertical", "Horizontal", left + up, left, true},
        {"Vertical", "Vertical", up, up, true},
    };
    for (const auto& test : cases) {
        // The index of the case in the table.
        SCOPED_TRACE(&test - cases);
        nest(test.outer, test.inner);
        dragFrom({400, 400}, {test.first, test.then});
        EXPECT_EQ(outer.offset() > 0, test.toOuter);
        EXPECT_EQ(inner.offset() > 0, !test.toOuter);
        release();
        // The next case puts its views in the same place, so these must be gone first.
        outer.destroy();
        step(0.05s);
    }
}

TEST_F(NestedScrollTest, TheOuterViewIsFreeAgainAfterADragEvenIfTheInnerOneIsGone) {
    for (const bool destroyed : {false, true}) {
        nest("Horizontal", "Vertical");
        // The upward drag goes to the inner view and holds the outer one still. That hold must end
        // with the drag, even if the inner view is destroyed before the button is released.
        dragFrom({400, 400}, {{0, -20}});
        if (destroyed)
            inner.destroy();
        release();

        // Beside the inner view, where the first move decides nothing.
        dragFrom({900, 400}, {{0, -4}, {-20, 0}});
        EXPECT_GT(outer.offset(), 0) << destroyed;
        release();
        outer.destroy();
        step(0.05s);
    }
}

TEST_F(NestedScrollTest, AloneItIsAPlainScrollView) {
    const auto view =
        fromQml(R"(Item { Flickable { objectName: "list"; width: 600; height: 700; contentHeight: 3000 } })")
            .find<ScrollView>("list");
    attach<NestedScrollView>(view);
    // With no view around it to hand the drag to, the view scrolls itself.
    dragFrom({400, 400}, {{0, -20}});
    EXPECT_GT(view.offset(), 0);
    release();
}

} // namespace
} // namespace zorvat
