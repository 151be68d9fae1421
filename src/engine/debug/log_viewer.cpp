/*
 * Shows the log as rows in a scrolling list. New lines collect in a list of arrivals and become
 * rows together in the next frame, after which the oldest rows beyond the log's own count are
 * removed.
 */
#include "engine/debug/log_viewer.h"

#include "engine/scene/stage.h"

#include <utility>

namespace zorvat {

void LogPanel::onCreate() {
    Stage::claimBackKey(*this, [this] { destroy(); });
    // Rows wait for the next frame, since a line may be logged in the middle of a layout.
    listen(Log::onLine, [this](const Log::Line& line) {
        // Only the first arrival schedules a call; later ones join the same batch.
        if (arrivals.empty())
            after(0s, [this] { showArrivals(); });
        arrivals.push_back(line);
    });
    arrivals.assign(Log::recent().begin(), Log::recent().end());
    showArrivals();
}

void LogPanel::onAction(std::string_view id) {
    if (id == "clear") {
        Log::clear();
        // A call that is already scheduled then finds nothing to add.
        arrivals.clear();
        lines.content().destroyChildren();
    } else if (id == "close") {
        destroy();
    } else {
        Component::onAction(id);
    }
}

void LogPanel::addRow(const Log::Line& line) {
    const Node row = Node::create("LogRow", lines.content());
    row.set("line", line.text);
    row.set("level", static_cast<int>(line.level));
}

void LogPanel::showArrivals() {
    // Somebody who has scrolled back is reading, and is left there.
    const bool atEnd = lines.offset() + lines.size().y >= lines.content().size().y - 1;

    // Taking the list out first leaves it empty, so a line logged meanwhile schedules a call of
    // its own.
    for (const Log::Line& line : std::exchange(arrivals, {}))
        addRow(line);
    const std::vector<Node> rows = lines.content().children();
    // With 205 rows and 200 recent lines, rows 0 to 4 go. Adding instead of subtracting avoids
    // unsigned wrap-around when there are fewer rows.
    for (std::size_t i = 0; i + Log::recent().size() < rows.size(); ++i)
        rows[i].destroy();

    if (atEnd)
        lines.scrollToEnd();
}

void LogViewer::onAction(std::string_view id) {
    if (id != "open")
        Component::onAction(id);
    else if (!panel)
        panel = create<LogPanel>(node());
}

void LogViewer::onDisable() {
    if (panel)
        panel->destroy();
}

} // namespace zorvat
