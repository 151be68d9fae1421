#pragma once

#include "engine/core/log.h"
#include "engine/scene/widgets.h"

namespace zorvat {

/// The recent log lines, followed live. It exists only while it is open.
class LogPanel : public View<LogPanel> {
private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void addRow(const Log::Line& line);
    void showArrivals();

    ScrollView lines{this, "lines"};
    std::vector<Log::Line> arrivals;
};

/// A small tab at the left edge that opens the log. Create it on `Layer::Debug`.
class LogViewer : public Screen<LogViewer> {
private:
    void onAction(std::string_view id) override;
    void onDisable() override;

    Ref<LogPanel> panel;
};

} // namespace zorvat
