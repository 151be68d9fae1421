/*
 * Lets a player sign in to a social network or to Google with one of a few made-up accounts. Both
 * services open the same chooser sheet and differ in the settings key under which the chosen id is
 * kept. That stored id is the whole sign-in state: a choice writes it, signing out removes it, and
 * each lookup reads it afresh. Replies go through the service's own `ServiceThread`, so callbacks
 * run in order and off the thread of the caller.
 */
#include "device/desktop/sheet.h"
#include "device/desktop/stand_ins/service_thread.h"
#include "device/desktop/stand_ins/stand_ins.h"
#include "device/dialog.h"
#include "device/google_accounts.h"
#include "device/social_network.h"
#include "hub/json.h"

namespace zorvat::desktop {

namespace {

struct Account {
    const char* id;
    const char* name;
    const char* email;
};

// The table lives as long as the program, so pointers and references to its entries may be kept in
// callbacks.
constexpr Account accounts[] = {
    {"test-1001", "Asha Verma", "asha@players.example"},
    {"test-1002", "Ben Okafor", "ben@players.example"},
    {"test-1003", "Mei Tanaka", "mei@players.example"},
};

/// Null for a cancelled choice.
using Chosen = std::function<void(const Account*)>;

/// Null while nobody is signed in under this setting.
const Account* storedAccount(std::string_view key) {
    const std::string id = Settings::getString(key);
    // An id that matches no entry ends the search at the end of the table, so a stored id that is
    // no longer listed counts as signed out.
    const auto* found = std::ranges::find(accounts, id, &Account::id);
    return found == std::end(accounts) ? nullptr : found;
}

// Gives at most one answer: the account of the row that was pressed, or null for cancel, close and
// the back key.
class TestAccountChooser : public Sheet<TestAccountChooser> {
public:
    /// The choice is stored under `key`. `opened` runs once the chooser has come in.
    static void open(std::string_view heading, std::string_view key, Chosen chosen, std::function<void()> opened = {}) {
        const auto chooser = create<TestAccountChooser>(Stage::layer(Layer::Device));
        chooser->title.setText(heading);
        chooser->answer = std::move(chosen);
        chooser->opened = std::move(opened);
        chooser->offerAccounts(std::string(key));
    }

private:
    void offerAccounts(const std::string& key) {
        for (std::size_t index = 0; const Account& account : accounts) {
            // `at` throws if the layout has fewer "account" buttons than the table has entries.
            const Button& row = rows.at(index++);
            row.setText(account.name);
            row.set("email", std::string(account.email));
            // `account` may be captured by reference because it names a table entry, not a loop
            // copy. `key` is copied, since the string passed in is gone by the time of a click.
            row.onClick([this, key, &account] {
                // `closeWith` runs the answer before it returns, so capturing by reference is
                // enough here. The id is stored first, so whoever gets the answer already finds
                // the account signed in. A press during the closing motion neither stores nor
                // answers again.
                closeWith([&] {
                    Settings::set(key, account.id);
                    answer(&account);
                });
            });
        }
    }

    void onAction(std::string_view id) override { id == "cancel" ? onBackKey() : Sheet::onAction(id); }

    void onBackKey() override {
        // The setting is left alone, so an earlier sign-in survives a cancelled choice.
        closeWith([this] { answer(nullptr); });
    }

    void onOpened() override {
        // Empty when the caller passed none, as the Google sign-in does.
        if (opened)
            opened();
    }

    std::vector<Button> rows = fields<Button>("account");
    Chosen answer;
    std::function<void()> opened;
};

class TestSocialNetwork final : public SocialNetwork {
    static constexpr std::string_view accountKey = "testSocialAccount";

    bool isInitialized() const override { return initialized; }
    void initialize(std::string_view, std::function<void()> done, std::function<void(bool)> covering) override {
        // Set at once, although `done` only follows on the service thread.
        initialized = true;
        covered = std::move(covering);
        thread.call(done);
    }
    void reportActivation() override {}
    void openingLink(std::function<void(std::string)> answer) override { thread.call(answer, std::string()); }

    bool isLoggedIn() const override { return storedAccount(accountKey) != nullptr; }
    /// Like the network's own screen, the chooser holds the game while it is in.
    void logIn(const std::vector<std::string>&, std::function<void()> done) override {
        // `covered` gets true once the chooser is in. On an answer, false is queued before `done`,
        // so the game is released before it hears that the login is over. A choice made during the
        // opening motion skips `onOpened`, so false can then come without a true before it. `done`
        // also runs after a cancelled choice; `isLoggedIn` tells the difference.
        TestAccountChooser::open(
            "Test social sign-in", accountKey,
            [this, done](const Account*) {
                cover(false);
                thread.call(done);
            },
            [this] { cover(true); });
    }
    // Does nothing while there is no listener, which is the case until `initialize` has run.
    void cover(bool covering) {
        if (covered)
            thread.call(covered, covering);
    }
    void logOut() override { Settings::remove(accountKey); }

    void query(std::string_view path, Answer answer) override {
        const Account* me = storedAccount(accountKey);
        if (!me)
            return thread.call(answer, Reply{.error = "Nobody is signed in."});
        // Only the start of the path matters: "me?fields=id" gives the id, name and email of the
        // stored account, whatever fields it asks for. A bare "me" or another path gets an object
        // with an empty "data" list.
        const Json body = path.starts_with("me?") ? Json{{"id", me->id}, {"name", me->name}, {"email", me->email}}
                                                  : Json{{"data", Json::array()}};
        thread.call(answer, Reply{.text = toText(body)});
    }

    void inviteFriends(std::string_view message, Answer answer) override {
        confirm("Test invitation", message, answer);
    }
    void share(const SharedLink& link, Answer answer) override {
        confirm("Test post", fmt::format("{}\n{}\n{}", link.title, link.description, link.address), answer);
    }
    void logEvent(std::string_view, const Parameters&) override {}

    // Nothing is sent: the buttons only decide which reply the caller gets, and the back key
    // counts as "Cancel".
    void confirm(std::string_view heading, std::string_view message, const Answer& answer) {
        // The outer lambda is used up within this call and may refer to its locals. The inner one
        // runs when a button is pressed, so it copies the answer and the reply.
        const auto replying = [&](const Reply& reply) { return [this, answer, reply] { thread.call(answer, reply); }; };
        Dialog::Inst->show(heading, message, {"Send", replying({.text = R"({"sent":true})"})},
                           Dialog::Choice{"Cancel", replying({.cancelled = true})});
    }

    bool initialized = false;
    std::function<void(bool)> covered;
    // As the last member it is destroyed first, and its pool then waits for the calls still
    // queued.
    ServiceThread thread;
};

class TestGoogleAccounts final : public GoogleAccounts {
    static constexpr std::string_view accountKey = "testGoogleAccount";

    static Result resultOf(const Account* account) {
        if (!account)
            return {.outcome = Result::Outcome::Cancelled};
        return {.outcome = Result::Outcome::SignedIn,
                .userId = account->id,
                .name = account->name,
                .email = account->email};
    }

    void signIn(const Request& request, std::function<void(Result)> answer) override {
        // Serves both ways of signing in. A silent request answers from the stored account and
        // opens nothing, so with nobody signed in it reports `Cancelled`. Any other request opens
        // the chooser, even if an account is already stored.
        const Chosen chosen = [this, answer](const Account* account) { thread.call(answer, resultOf(account)); };
        if (request.silent)
            chosen(storedAccount(accountKey));
        else
            TestAccountChooser::open("Test Google sign-in", accountKey, chosen);
    }
    void signOut() override { Settings::remove(accountKey); }
    void disconnect() override { signOut(); }

    ServiceThread thread;
};

} // namespace

void createTestAccounts(const Node& parent) {
    create<TestSocialNetwork>(parent);
    create<TestGoogleAccounts>(parent);
}

} // namespace zorvat::desktop
