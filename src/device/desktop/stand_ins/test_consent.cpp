/*
 * Asks for ad consent in a dialog and keeps the answer in the settings. Whether an answer is
 * stored decides the status, so a refusal counts as `Obtained` just as consent does. `refresh` and
 * `loadForm` have nothing to fetch and succeed after the usual wait.
 */
#include "device/ad_consent.h"
#include "device/desktop/stand_ins/stand_ins.h"
#include "device/dialog.h"
#include "engine/core/storage.h"

namespace zorvat::desktop {

namespace {

constexpr std::string_view answerKey = "testConsent";

class TestConsent final : public AdConsent {
    Status status() const override { return Settings::has(answerKey) ? Status::Obtained : Status::Required; }
    void refresh(const Request&, Done done) override { succeed(std::move(done)); }
    bool hasForm() const override { return true; }
    void loadForm(Done done) override { succeed(std::move(done)); }

    void showForm(Done dismissed) override {
        // Builds the handler of one button. The answer is stored and saved before `dismissed`
        // runs, so a caller that then asks for the status already gets `Obtained`.
        const auto storing = [&](const char* answer) {
            return [answer, dismissed] {
                Settings::set(answerKey, answer);
                Settings::save();
                dismissed({});
            };
        };
        // The back key picks the second choice, so leaving the form that way is stored as a
        // refusal.
        Dialog::Inst->show("Test consent form",
                           "On a phone, this form asks whether ads may be personalised. "
                           "Here all ads are test ads, and your answer stays on this computer.",
                           {"Consent", storing("given")}, Dialog::Choice{"Do not consent", storing("refused")});
    }

    void succeed(Done done) {
        after(answerTime, [done = std::move(done)] { done({}); });
    }
};

} // namespace

void createTestConsent(const Node& parent) { create<TestConsent>(parent); }

} // namespace zorvat::desktop
