#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

/// The support chat.
class FeedbackUI : public Screen<FeedbackUI> {
public:
    void OpenScreen(bool isEnable);
    void sendChatMessage();
    /// Adds the row of a message that the service has just taken.
    void showSent(const Feedbacks& entry);

private:
    void onStart() override;
    void onAction(std::string_view id) override;

    void addRow(const Feedbacks& entry) const;
    Label addOwnRow() const;
    void CloseScreen();

    PopupMotion motion{Node(this, "feedbackUI"), Node(this, "popup"), Node(this, "closeBtn")};
    InputField chatMessage{this, "chatMessage"};
    ScrollView scrollRect{this, "scrollRect"};
    Node chatContainer = scrollRect.content();
    /// Messages sent since it opened.
    int count = 0;
};

} // namespace zorvat
