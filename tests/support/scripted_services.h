/*
 * Implements the device service interfaces by recording requests and keeping the callbacks that
 * came with them. A test then plays the vendor: it reads the record and calls a kept callback with
 * the reply it wants, at the moment it wants. A callback kept in a single field is replaced by the
 * next request of its kind, while the vectors and deques keep one entry per request.
 * createScriptedServices must have run before a test reaches a service through scripted.
 */
#pragma once

#include "device/ad_consent.h"
#include "device/ad_network.h"
#include "device/app_store.h"
#include "device/cloud_service.h"
#include "device/google_accounts.h"
#include "device/notification_tray.h"
#include "device/social_network.h"

#include <deque>
#include <utility>

// The vendors' services under every `GameTest`. They note what is asked and stay silent until a test answers.

namespace zorvat {

struct ScriptedAdNetwork : AdNetwork {
    struct Load {
        /// Gives the adapter these notices, in order.
        void tell(std::initializer_list<AdNotice> notices) {
            for (const AdNotice notice : notices) {
                // Set before the listener runs, so an adapter that asks canShow from inside the
                // Loaded notice already gets true. Later notices never clear it.
                ready |= notice == AdNotice::Loaded;
                listener(notice, {});
            }
        }

        AdRequest request;
        Listener listener;
        bool ready = false;
        bool shown = false;
        bool destroyed = false;
    };

    // What the adapter owns. Its Load is shared with the network's list, so a test can still read
    // destroyed after the adapter has dropped the ad.
    struct Handle : Ad {
        explicit Handle(std::shared_ptr<Load> state) : load(std::move(state)) {}
        ~Handle() override { load->destroyed = true; }
        // An ad is on offer from Loaded until show, and again after hide, because hide clears
        // shown.
        bool canShow() const override { return load->ready && !load->shown; }
        void show() override { load->shown = true; }
        void hide() override { load->shown = false; }

        std::shared_ptr<Load> load;
    };

    void initialize(const Options&, std::function<void(const Started&)> done) override { starts.push_back(done); }
    std::unique_ptr<Ad> load(const AdRequest& request, Listener listener) override {
        // emplace_back returns the new list entry and the handle copies that pointer, so both
        // refer to one Load.
        return std::make_unique<Handle>(loads.emplace_back(std::make_shared<Load>(Load{request, listener})));
    }
    std::string testUnit(AdFormat) const override { return "test-unit"; }

    /// The newest load of this unit; throws when there is none.
    Load& last(std::string_view unitId) const;
    int loadsOf(std::string_view unitId) const;

    // One entry per initialize call. The network counts as started only once a test calls the
    // entry with a Started.
    std::vector<std::function<void(const Started&)>> starts;
    std::vector<std::shared_ptr<Load>> loads;
};

struct ScriptedConsent : AdConsent {
    Status status() const override { return stored; }
    void refresh(const Request&, Done done) override { wait("refresh", done); }
    bool hasForm() const override { return formExists; }
    void loadForm(Done done) override { wait("loadForm", done); }
    void showForm(Done dismissed) override { wait("showForm", dismissed); }

    // The three operations share one slot. A second request before answer replaces the first,
    // whose callback can then no longer be reached from here.
    void wait(std::string operation, Done done) { pending = {std::move(operation), std::move(done)}; }
    /// Answers what is pending, and gives its name.
    std::string answer(const std::string& error = {}) {
        // The slot is emptied before the callback runs, since the callback may ask for the next
        // step, as when a finished refresh leads to loadForm. Clearing it afterwards would wipe
        // that new request. With nothing pending, no callback is called and the returned name is
        // empty.
        const auto [operation, done] = std::exchange(pending, {});
        if (done)
            done(error);
        return operation;
    }

    Status stored = Status::Unknown;
    bool formExists = true;
    std::pair<std::string, Done> pending;
};

struct ScriptedSocialNetwork : SocialNetwork {
    bool isInitialized() const override { return initialized; }
    void initialize(std::string_view, std::function<void()> done, std::function<void(bool)> covered) override {
        finish = done;
        cover = covered;
    }
    void reportActivation() override { calls.emplace_back("activate"); }
    void openingLink(std::function<void(std::string)> answer) override { giveLink = answer; }
    bool isLoggedIn() const override { return loggedIn; }
    void logIn(const std::vector<std::string>&, std::function<void()> done) override {
        calls.emplace_back("logIn");
        finish = done;
    }
    void logOut() override { loggedIn = false; }
    void query(std::string_view path, Answer answer) override { ask(path, answer); }
    void inviteFriends(std::string_view message, Answer answer) override { ask(message, answer); }
    void share(const SharedLink& link, Answer answer) override { ask(link.description, answer); }
    void logEvent(std::string_view name, const Parameters&) override { events.emplace_back(name); }

    // Notes the request by its most telling text: the path of a query, the message of an
    // invitation, the description of a shared link. Only the latest answer is kept, so a test has
    // to reply before the next request if both matter.
    void ask(std::string_view what, Answer answer) {
        calls.emplace_back(what);
        reply = std::move(answer);
    }

    bool initialized = false;
    bool loggedIn = false;
    // Activation, log-ins and everything passed to ask, in the order they happened. Logging out
    // leaves no entry and shows only in loggedIn.
    std::vector<std::string> calls;
    std::vector<std::string> events;
    // Shared by initialize and logIn: a log-in that starts before initialize was finished takes
    // over its place.
    std::function<void()> finish;
    std::function<void(bool)> cover;
    std::function<void(std::string)> giveLink;
    Answer reply;
};

struct ScriptedGoogleAccounts : GoogleAccounts {
    void signIn(const Request&, std::function<void(Result)> answer) override { finish = answer; }
    void signOut() override { ++signOuts; }
    void disconnect() override {}

    std::function<void(Result)> finish;
    int signOuts = 0;
};

struct ScriptedCloud : CloudService {
    void prepare(std::function<void(std::string)> answer) override { prepared = answer; }
    void startCollecting(const Profile&) override {}
    void logEvent(std::string_view name, const Fields& parameters) override { events.emplace_back(name, parameters); }
    void fetchPushToken(std::function<void(std::optional<std::string>)> answer) override { giveToken = answer; }
    void subscribe(std::function<void(std::string)> onToken, std::function<void(Fields)> onMessage) override {
        changeToken = onToken;
        push = onMessage;
    }

    std::vector<std::pair<std::string, Fields>> events;
    std::function<void(std::string)> prepared;
    std::function<void(std::optional<std::string>)> giveToken;
    std::function<void(std::string)> changeToken;
    std::function<void(Fields)> push;
};

struct ScriptedStore : AppStore {
    void requestReviewTicket(std::function<void(ReviewTicket)> answer) override { ticketRequests.push_back(answer); }
    void showReview(const ReviewTicket&, Done done) override { reviews.push_back(done); }
    void checkForUpdate(std::function<void(UpdateInfo)> answer) override { checks.push_back(answer); }
    // Only counted. The callback is dropped, so the caller never hears how the update ended.
    void updateImmediately(Done) override { ++updates; }

    // Deques, since an answer may lead to the next request.
    std::deque<std::function<void(ReviewTicket)>> ticketRequests;
    std::deque<Done> reviews;
    std::deque<std::function<void(UpdateInfo)>> checks;
    int updates = 0;
};

struct ScriptedTray : NotificationTray {
    void schedule(const Notification& notification) override {
        // Thrown before the notification is stored, so a refused one never appears in pending.
        if (refuses)
            throw std::runtime_error("refused");
        pending.push_back(notification);
    }
    void clear() override { pending.clear(); }

    std::vector<Notification> pending;
    bool refuses = false;
};

void createScriptedServices();

/// The running service of this class: `scripted<ScriptedStore>().updates`.
template <class Scripted>
Scripted& scripted() {
    // Inst is declared by the service interface, hence the cast down to the scripted class. Inst
    // must be set, and the cast throws std::bad_cast when the running service is of another class.
    return dynamic_cast<Scripted&>(*Scripted::Inst);
}

} // namespace zorvat
