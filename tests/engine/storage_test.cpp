#include "support/scene_test.h"

namespace zorvat {
namespace {

using StorageTest = SceneTest;

TEST_F(StorageTest, SettingsSurviveARestartAndAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    Settings::set("sound", 0);
    Settings::set("_un", "Zoë, \"Z\"; 😀");
    Settings::set("remember", 1);
    Settings::remove("remember");
    Settings::save();

    const fs::path copy = Files::data() / "copy";
    EXPECT_EQ(fs::status(Files::data() / "settings.ini").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directory(copy);
    fs::copy(Files::data() / "settings.ini", copy);
    Files::openData(copy);
    EXPECT_EQ(Settings::getInt("sound", 1), 0);
    EXPECT_EQ(Settings::getInt("vibrate", 1), 1);
    EXPECT_EQ(Settings::getString("_un"), "Zoë, \"Z\"; 😀");
    EXPECT_FALSE(Settings::has("remember"));
}

TEST_F(StorageTest, TheLogMasksSecrets) {
    Log::mask("s3cret-token");
    Log::info("sent {0} and {0}", "s3cret-token");
    EXPECT_TRUE(logged("sent *** and ***"));
}

} // namespace
} // namespace zorvat
