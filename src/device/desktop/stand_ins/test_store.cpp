/*
 * Answers the requests for the app store with fixed replies after a short wait; only the review
 * shows something, a dialog.
 */
#include "device/app_store.h"
#include "device/desktop/stand_ins/stand_ins.h"
#include "device/dialog.h"

namespace zorvat::desktop {

namespace {

class TestStore final : public AppStore {
    void requestReviewTicket(std::function<void(ReviewTicket)> answer) override {
        after(answerTime, [answer] { answer({.id = "test"}); });
    }

    void showReview(const ReviewTicket&, Done done) override {
        // Both buttons and the back key end alike, so the caller learns that the review is over
        // but not what the player chose.
        const auto finish = [done] { done({}); };
        Dialog::Inst->show("Test store review",
                           "Are you enjoying the game? On a phone, the app store asks for your rating here.",
                           {"Rate", finish}, Dialog::Choice{"Not now", finish});
    }

    void checkForUpdate(std::function<void(UpdateInfo)> answer) override {
        after(answerTime, [answer] { answer({.available = false}); });
    }

    // Matches `checkForUpdate`, which offers no update: a caller that tries all the same gets an
    // error text.
    void updateImmediately(Done done) override {
        after(answerTime, [done] { done("No update available"); });
    }
};

} // namespace

void createTestStore(const Node& parent) { create<TestStore>(parent); }

} // namespace zorvat::desktop
