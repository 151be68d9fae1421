#pragma once

#include "lobby/profile/profile_ui.h"
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {

/// A guest, "me", with three card backs and a video that is ready.
class ProfileFixture : public GameTest {
protected:
    void enter(const Json& changes = Json::object()) {
        Json login = R"({'selectedDeckCard': 2, 'deckCards': [{'img': 'a.png', 'usedOn': 1},
                         {'img': 'b.png', 'usedOn': 0}, {'img': 'c.png', 'usedOn': 1}]})"_j;
        login.update(changes);
        logIn(login);
        ads = fake<FakeAdNetwork>();
        AdsManager::Inst->_admob_manager = ads.get();
        AdsManager::Inst->_orvix_manager = AdsManager::Inst->_fb_manager = nullptr;
    }

    void openProfile(const Json& changes = Json::object()) {
        Json data = "{'_id': 'me', 'userName': 'ada', 'chips': 5000, 'pp': '7'}"_j;
        data.update(changes);
        receive("userProfile", data);
        step(1s);
    }

    static void closeProfile() {
        tap("closeProfile");
        step(0.7s);
    }

    /// Plays the video to its end, and waits for the deferred request.
    void watchVideo() const {
        ads->finishVideo();
        step(1.2s);
    }

    static std::string shown(std::string_view name) { return find(name).value().text; }
    static Sprite profilePicture() { return ProfileUI::Inst->profileImg->profileSprite(); }

    Ref<FakeAdNetwork> ads;
};

} // namespace zorvat
