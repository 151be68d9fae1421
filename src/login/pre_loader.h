#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The busy overlay. It also covers the start of the app, and logs in once the link is up.
class PreLoader : public Screen<PreLoader> {
public:
    static constexpr Seconds requestTimeout = 10s;

    /// Earlier time-outs keep running, so the overlay hides at the first one that is due.
    void EnablePreloader(Seconds time = requestTimeout, std::string_view customeMsg = {});
    void DisablePreloader();

private:
    void onCreate() override;

    Sequence startUp();
    void TitleUpdate();
    void onBackgroundColor();
    void OnAlphaUpdate(double alpha);
    void undim();

    Node background{this, "background"};
    Node obj{this, "obj"};
    Label loadTxt{this, "loadTxt"};
    std::size_t txtCount = 0;
    TaskGroup fadeIn{this};
    TaskGroup pendingHides{this};
};

} // namespace zorvat
