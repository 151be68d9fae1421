/*
 * Creates the components for ads, sign-in, Firebase, the store and notifications under one parent
 * node. `AdsManager` comes before the three networks because it receives them in its fields, and
 * they are set before `GDPRScript` exists to start one of them.
 */
#include "platform/adapters.h"

#include "platform/ads/admob_ad_managar.h"
#include "platform/ads/ads_manager.h"
#include "platform/ads/gdpr_script.h"
#include "platform/ads/in_app_manager.h"
#include "platform/ads/meta_ad_manager.h"
#include "platform/ads/orvix_ad_manager.h"
#include "platform/firebase_manager.h"
#include "platform/notification_controller.h"
#include "platform/sign_in/apple_signin_manager.h"
#include "platform/sign_in/facebook_login_manager.h"
#include "platform/sign_in/google_login_manager.h"
#include "platform/store/in_app_review_manager.h"
#include "platform/store/in_app_update_manager.h"

namespace zorvat {

void createPlatformAdapters(const Node& parent) {
    create<InAppManager>(parent);
    const Ref<AdsManager> ads = create<AdsManager>(parent);
    // `AdmobAdManagar` in turn reads `AdsManager::Inst` when it starts. The place of each network
    // in the fallback order comes from its field, not from the order of creation.
    ads->_admob_manager = create<AdmobAdManagar>(parent).get();
    ads->_orvix_manager = create<OrvixAdManager>(parent).get();
    ads->_fb_manager = create<MetaAdManager>(parent).get();
    // After the adapter that it starts.
    create<GDPRScript>(parent);

    create<FacebookLoginManager>(parent);
    create<GoogleLoginManager>(parent);
    create<AppleSigninManager>(parent);
    create<FirebaseManager>(parent);
    create<InAppReviewManager>(parent);
    create<InAppUpdateManager>(parent);
    create<NotificationController>(parent);
}

} // namespace zorvat
