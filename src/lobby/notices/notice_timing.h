#pragma once

#include "engine/scene/popup_motion.h"

namespace zorvat {

/// How the level-up and update popups come and go.
inline constexpr PopupTiming noticeTiming{.fade = 0.5s, .panel = 0.5s, .end = PopupTiming::WithFade};

} // namespace zorvat
