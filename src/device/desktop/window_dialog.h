/*
 * Shows the device's message box inside the game's window, without waiting for the answer.
 */
#pragma once

#include "device/dialog.h"

namespace zorvat::desktop {

class WindowDialog final : public Dialog {
public:
    void show(std::string_view title, std::string_view message, Choice accept, std::optional<Choice> decline) override;
};

} // namespace zorvat::desktop
