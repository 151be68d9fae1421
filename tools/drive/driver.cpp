/*
 * Lets another process steer the running app through standard input and output. Bytes are
 * collected until a newline ends a command, which is then parsed, carried out through `Probe`,
 * `Stage` or `PushInbox`, and answered with one line of JSON. A bad command throws, and `answer`
 * turns the exception into an error reply, so the session goes on until `quit` or the end of the
 * input.
 */
#include "drive/driver.h"

#include "device/desktop/push_inbox.h"
#include "drive/probe.h"
#include "engine/scene/stage.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <iostream>
#include <unistd.h>

namespace zorvat {

namespace {

constexpr int mostTaps = 100;

// Gives a reference into `command`, which must outlive its use. The type is checked first, so the
// conversions in the callers can rely on it.
const Json& argument(const Json& command, const char* key, bool (Json::*isRightType)() const noexcept) {
    const auto found = command.find(key);
    if (found == command.end() || !((*found).*isRightType)())
        throw std::invalid_argument(fmt::format("\"{}\" is missing or of the wrong type", key));
    return *found;
}

std::string textOf(const Json& command, const char* key) { return argument(command, key, &Json::is_string); }

QPointF pointOf(const Json& command, const char* x = "x", const char* y = "y") {
    return {argument(command, x, &Json::is_number).get<double>(), argument(command, y, &Json::is_number).get<double>()};
}

int tapCount(const Json& command) {
    // Taken as Json and checked before it becomes an int, so that 0, 101, 2.5 and "3" get the
    // message below.
    const Json count = command.value("count", Json(1));
    if (!count.is_number_integer() || count < 1 || count > mostTaps)
        throw std::invalid_argument(fmt::format("\"count\" must be from 1 to {}", mostTaps));
    return count;
}

PushInbox::Data pushData(const Json& command) {
    PushInbox::Data data;
    // A string goes in as it is, anything else as its JSON text, such as the number 5 as "5".
    for (const auto& entry : argument(command, "data", &Json::is_object).items())
        data[entry.key()] = entry.value().is_string() ? entry.value().get<std::string>() : toText(entry.value());
    return data;
}

Json itemsInSight(bool beyondWindow) {
    Json items = Json::array();
    for (const Seen& seen : Probe::look(beyondWindow)) {
        items.push_back({{"screen", seen.screen},
                         {"cell", seen.cell},
                         {"name", seen.name},
                         {"text", seen.text},
                         {"action", seen.action},
                         {"card", seen.card},
                         {"enabled", seen.enabled},
                         {"rect", {seen.rect.x(), seen.rect.y(), seen.rect.width(), seen.rect.height()}},
                         {"at", {seen.at.x(), seen.at.y()}}});
    }
    return items;
}

} // namespace

Driver::Driver() : input_(STDIN_FILENO, QSocketNotifier::Read), frames_(Stage::window()) {
    QObject::connect(&input_, &QSocketNotifier::activated, &input_, [this] { readInput(); });
}

void Driver::readInput() {
    // One read of what is waiting cannot block.
    std::array<char, 4096> buffer;
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // A read error other than the two above counts as the end, like 0. A last command without a
    // newline gets one here, so it is still carried out.
    const bool ended = count <= 0;
    if (!ended)
        unread_.append(buffer.data(), static_cast<std::size_t>(count));
    else if (!unread_.empty())
        unread_ += '\n';

    // Sending input spins the event loop, which must not start on the next command.
    input_.setEnabled(false);
    // `answer` gets a view into `unread_`, so the line is erased after it returns, and a nested
    // read must not touch the buffer meanwhile. An unfinished line stays for the next read; after
    // `quit` the rest is ignored.
    for (std::size_t end = 0; !quitting_ && (end = unread_.find('\n')) != std::string::npos;) {
        answer(std::string_view(unread_).substr(0, end));
        unread_.erase(0, end + 1);
    }
    // At the end the notifier stays off, as an ended input would keep reporting itself readable.
    if (ended || quitting_)
        Stage::quit();
    else
        input_.setEnabled(true);
}

void Driver::answer(std::string_view line) {
    Json reply{{"ok", true}};
    try {
        const std::optional<Json> command = parseJson(line);
        if (!command || !command->is_object())
            throw std::invalid_argument("a command is one JSON object");
        reply.update(carryOut(*command));
    } catch (const std::exception& failure) {
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // `endl` flushes; without that the sender could wait for a reply still in the buffer.
    std::cout << toText(reply) << std::endl;
}

// Returns the fields to add to the reply, or throws. `quit` merely sets a flag, so its reply is
// written before `readInput` stops the stage.
Json Driver::carryOut(const Json& command) {
    const std::string verb = textOf(command, "do");
    if (verb == "look") {
        // Read before looking, so the time is no later than the items it dates.
        const double takenAt = monotonicMs();
        const Json beyondWindow = command.value("beyondWindow", Json(false));
        if (!beyondWindow.is_boolean())
            throw std::invalid_argument("\"beyondWindow\" is true or false");
        return {{"items", itemsInSight(beyondWindow.get<bool>())}, {"takenAt", takenAt}};
    }
    if (verb == "stats") {
        FrameMeter::Frames frames = frames_.take();
        return {{"objects", Probe::objectCount()},
                {"frameMs", std::move(frames.ms)},
                {"finishedAt", std::move(frames.finishedAt)},
                {"firstFrameAt", frames_.firstFinishedAt()}};
    }
    // Both arguments are checked before the tap, so a bad count taps nothing.
    if (verb == "tap")
        return {{"pressedAt", monotonicMs(Probe::tap(pointOf(command), tapCount(command)))}};

    if (verb == "hover")
        Probe::hover(pointOf(command));
    else if (verb == "drag")
        Probe::drag(pointOf(command), pointOf(command, "toX", "toY"));
    else if (verb == "type")
        Probe::type(textOf(command, "text"));
    else if (verb == "key")
        Probe::key(textOf(command, "key"));
    else if (verb == "pause" || verb == "resume")
        Stage::setPaused(verb == "pause");
    else if (verb == "push")
        PushInbox::onMessage(pushData(command));
    else if (verb == "shot")
        Probe::shot(textOf(command, "path"));
    else if (verb == "quit")
        quitting_ = true;
    else
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", verb));
    return Json::object();
}

} // namespace zorvat
