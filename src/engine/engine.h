#pragma once

// Everything that game code needs of the engine.

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/sequence.h"
#include "engine/core/storage.h"
#include "engine/core/text.h"
#include "engine/media/audio.h"
#include "engine/scene/popup_motion.h"
#include "engine/scene/stage.h"
#include "engine/scene/tween.h"
#include "engine/scene/widgets.h"
