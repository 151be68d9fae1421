/*
 * Drives the log viewer through its buttons and compares the rows it shows with the log behind it.
 * The clock is stepped between logging and looking, so that new lines have a frame in which to
 * become rows. The list is looked up again in open, because closing or hiding the viewer destroys
 * it and leaves the old handle empty.
 */
#include "engine/debug/log_viewer.h"

#include "support/screen_test.h"

#include <QQuickItem>

namespace zorvat {
namespace {

using testing::ElementsAre;

class LogViewerTest : public ScreenTest {
protected:
    void open() {
        viewer = create<LogViewer>(Stage::layer(Layer::Debug));
        press("openLog");
        lines = viewer->node().find<ScrollView>("lines");
    }

    void press(std::string_view button) {
        tap(button);
        step(0.05s);
    }

    void logLines(int count) {
        for (int i = 0; i < count; ++i)
            Log::info("line {}", i);
        step(0.05s);
    }

    std::vector<std::string> shown(const char* property = "text") const {
        std::vector<std::string> values;
        for (const Node& row : lines.content().children())
            values.push_back(row.item()->property(property).toString().toStdString());
        return values;
    }

    Ref<LogViewer> viewer;
    ScrollView lines;
};

TEST_F(LogViewerTest, ShowsEarlierAndNewLinesInTheColourOfTheirLevel) {
    Log::info("earlier");
    open();
    Log::warning("later");
    step(0.05s);
    ASSERT_THAT(shown(), ElementsAre("earlier", "later"));
    EXPECT_NE(shown("color")[0], shown("color")[1]);
}

TEST_F(LogViewerTest, FollowsTheEndUnlessScrolledBackAndKeepsNoMoreThanTheLog) {
    logLines(100);
    open();
    const double end = lines.offset();
    EXPECT_GT(end, 0);
    logLines(1);
    EXPECT_GT(lines.offset(), end);

    // Scrolled back to 50, the view must not jump as 250 lines arrive, even though rows at the top
    // may be dropped to match the log.
    lines.setOffset(50);
    logLines(250);
    EXPECT_EQ(lines.offset(), 50);
    EXPECT_EQ(shown().size(), Log::recent().size());
    EXPECT_EQ(shown().front(), Log::recent().front().text);
}

TEST_F(LogViewerTest, ClearingForgetsTheLinesButNotTheSecrets) {
    Log::mask("the-token");
    logLines(100);
    open();
    // No step follows, so this line may still be waiting for its row when the log is cleared; it
    // must not turn up afterwards.
    Log::info("not shown yet");
    press("clearLog");
    Log::info("sent the-token");
    step(0.05s);
    EXPECT_THAT(shown(), ElementsAre("sent ***"));
    EXPECT_EQ(lines.offset(), 0);
}

TEST_F(LogViewerTest, ClosingOrHidingLeavesNoList) {
    open();
    press("closeBtn");
    EXPECT_FALSE(lines);

    open();
    viewer->node().hide();
    EXPECT_FALSE(lines);
}

} // namespace
} // namespace zorvat
