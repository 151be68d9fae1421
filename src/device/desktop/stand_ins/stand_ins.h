#pragma once

#include "engine/scene/node.h"

namespace zorvat::desktop {

/// Provides a labelled stand-in for every service that a vendor supplies on a phone.
void createStandIns();

// One for each file of this folder.
void createTestAds(const Node& parent);
void createTestConsent(const Node& parent);
void createTestAccounts(const Node& parent);
void createTestCloud(const Node& parent);
void createTestStore(const Node& parent);
void createTestTray(const Node& parent);

/// How long a stand-in takes to answer. It also keeps their work out of the first frames.
inline constexpr Seconds answerTime = 0.1s;

} // namespace zorvat::desktop
