#pragma once

#include "engine/engine.h"

namespace zorvat {

class AvatarRend;

/// The avatar picker: avatars for chips, and avatars for a video.
class AvatarUI : public Screen<AvatarUI> {
public:
    void OpenScreen(bool open);
    void OnAvatarBtnClick(std::string_view id);
    /// Refreshes the avatars that cost chips.
    void UpdateStatus() const;

    Particles particleRend{this, "particleRend"};

private:
    void onStart() override;
    void onAction(std::string_view id) override { OnAvatarBtnClick(id); }

    void SetUI();
    void CloseScreen();

    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popup"), Node(this, "closeBtn")};
    ScrollView container{this, "container"};
    ScrollView watchAdAvatarsContainer{this, "watchAdAvatarsContainer"};
    std::vector<Ref<AvatarRend>> renderList;
};

} // namespace zorvat
