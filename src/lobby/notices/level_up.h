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

    PopupMotion motion{Node(this, "_UI"), Node(this, "panelRect")};
    Label msgText{this, "msgText"};
};

} // namespace zorvat
