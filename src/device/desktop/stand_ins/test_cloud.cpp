/*
 * Stands in for analytics and push messages using only this computer. Events become lines of a
 * local file, the push token is made up and kept in the settings, and messages come from
 * `PushInbox`. Answers, messages and file writes share one service thread, so they run in the
 * order in which they were queued.
 */
#include "device/cloud_service.h"
#include "device/desktop/push_inbox.h"
#include "device/desktop/stand_ins/service_thread.h"
#include "device/desktop/stand_ins/stand_ins.h"
#include "engine/core/storage.h"
#include "hub/json.h"

#include <QUuid>

#include <fstream>

namespace zorvat::desktop {

namespace {

constexpr std::string_view tokenKey = "testPushToken";

// The file is opened and closed for each line, so a line is written out before the next begins. If
// it cannot be opened, the line is dropped without a word.
void appendLine(const std::filesystem::path& file, const std::string& line) {
    std::ofstream(file, std::ios::app) << line << '\n';
}

class TestCloud final : public CloudService {
    void prepare(std::function<void(std::string)> answer) override { thread.call(answer, std::string()); }
    void startCollecting(const Profile& profile) override { userId = profile.userId; }

    void logEvent(std::string_view name, const Fields& parameters) override {
        // The text is put together on the calling thread, so it holds the user id of this moment;
        // only the writing waits.
        thread.call(appendLine, Files::data() / "analytics.jsonl",
                    toText({{"user", userId}, {"event", name}, {"parameters", parameters}}));
    }

    void fetchPushToken(std::function<void(std::optional<std::string>)> answer) override {
        // Made once and then reused, so later calls get the same token for as long as the setting
        // exists.
        if (!Settings::has(tokenKey))
            Settings::set(tokenKey, "test-" + QUuid::createUuid().toString(QUuid::Id128).toStdString());
        thread.call(answer, Settings::getString(tokenKey));
    }

    void subscribe(std::function<void(std::string)>, std::function<void(Fields)> onMessage) override {
        listen(PushInbox::onMessage, [this, onMessage](const PushInbox::Data& data) { thread.call(onMessage, data); });
    }

    std::string userId;
    ServiceThread thread;
};

} // namespace

void createTestCloud(const Node& parent) { create<TestCloud>(parent); }

} // namespace zorvat::desktop
