/*
 * Shows a message with one or two buttons as a sheet on the device layer. A button or the back key
 * starts the closing motion and then runs its choice, and only the first of them counts.
 */
#include "device/desktop/window_dialog.h"

#include "device/desktop/sheet.h"

namespace zorvat::desktop {

namespace {

class DialogBox : public Sheet<DialogBox> {
public:
    void show(std::string_view heading, std::string_view text, const Dialog::Choice& accept,
              const std::optional<Dialog::Choice>& decline) {
        title.setText(heading);
        message.setText(text);
        offer(acceptButton, accept);
        if (decline)
            offer(declineButton, *decline);
        else
            declineButton.hide();
        // A copy, because the choices passed in are gone when the back key is pressed. It may be
        // empty, and the box then just closes.
        backAnswer = decline.value_or(accept).chosen;
    }

private:
    void offer(const Button& button, const Dialog::Choice& choice) {
        button.setText(choice.label);
        button.onClick([this, answer = choice.chosen] { closeWith(answer); });
    }

    void onBackKey() override { closeWith(backAnswer); }

    Label message{this, "message"};
    Button acceptButton{this, "accept"};
    Button declineButton{this, "decline"};
    std::function<void()> backAnswer;
};

} // namespace

// Returns without waiting for the player; the outcome comes only through the choices.
void WindowDialog::show(std::string_view title, std::string_view message, Choice accept,
                        std::optional<Choice> decline) {
    create<DialogBox>(Stage::layer(Layer::Device))->show(title, message, accept, decline);
}

} // namespace zorvat::desktop
