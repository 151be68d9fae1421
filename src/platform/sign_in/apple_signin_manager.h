#pragma once

#include "engine/scene/component.h"

namespace zorvat {

class AppleSigninManager : public Service<AppleSigninManager> {
public:
    /// Apple offers no sign-in on this platform, whose login screen leaves the button out.
    void onSignInWithApple() const {}
};

} // namespace zorvat
