#pragma once

#include "engine/scene/component.h"

namespace zorvat {

class InAppUpdateManager : public Service<InAppUpdateManager> {
public:
    /// Lets the store update the app at once if it has a newer version. A failure is only logged.
    void CheckForAppUpdate();
};

} // namespace zorvat
