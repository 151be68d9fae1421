#pragma once

#include "engine/engine.h"

namespace zorvat {

/// Announces the bonus for a new level.
class LevelUp : public Screen<LevelUp> {
public:
    void OnUIClick(std::string_view id);
    void Close();

private:
    void onStart() override;
    void onAction(std::string_view id) override { OnUIClick(id); }

    /// Its one button comes when the card rests, so that it is where a finger finds it.
    PopupMotion motion{Node(this, "_UI"), Node(this, "panelRect"), Node(this, "closeBtn")};
    Label msgText{this, "msgText"};
};

} // namespace zorvat
