/*
 * Parses one deployment text that mixes strings, a number, a flag, lists, a nested group and a
 * misspelt name, and checks what was read beside what stayed at its default.
 */
#include "hub/deployment.h"

#include "support/scene_test.h"

namespace zorvat {

namespace {

using DeploymentTest = SceneTest;

TEST_F(DeploymentTest, ReadsEachKindOfSettingAndKeepsTheOtherDefaults) {
    expectLogged("Unknown deployment setting tokn");
    const Deployment deployment = Deployment::parse(R"({
        "_server_urls": ["", "https://play.example"], "_server": 1, "isDebugLog": true, "tokn": "x",
        "apiURL": "https://help.example", "TestDeviceIds": ["a", "b"], "metaAds": {"_androidGameId": "42"}})");

    // With _server at 1 the second address is used, and it gains a closing slash.
    EXPECT_EQ(deployment.serverUrl(), "https://play.example/");
    EXPECT_TRUE(deployment.isDebugLog);
    EXPECT_EQ(deployment.apiURL, "https://help.example");
    EXPECT_EQ(deployment.TestDeviceIds, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(deployment.metaAds._androidGameId, "42");
    // A group given in part keeps its other defaults, and orvixAds is untouched by metaAds.
    EXPECT_EQ(deployment.metaAds._androidBannerAdUnitId, "Banner_Android");
    EXPECT_NE(deployment.orvixAds._androidGameId, "42");
    EXPECT_TRUE(logged("Unknown deployment setting tokn"));
}

} // namespace

} // namespace zorvat
