/*
 * Checks that settings reach the disk and come back, that a stale lock does not stand in the way,
 * and that secrets stay out of the log. Files::openData is what stands for a restart: it is called
 * again, on a copy or on the same folder, before values are read back.
 */
#include "support/scene_test.h"

#include <QFile>
#include <QLockFile>

namespace zorvat {
namespace {

using StorageTest = SceneTest;

TEST_F(StorageTest, SettingsSurviveARestartAndAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    // Zero differs from the default of 1 used for reading, so a lost value would show. The name
    // carries quotes, a semicolon and an emoji, which an ini file has to escape or encode.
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

TEST_F(StorageTest, ALockLeftByADeadGameIsRemovedAndALiveOneKept) {
    const QString lockFile = QString::fromStdString((Files::data() / "settings.ini.lock").string());
    // As a kill leaves it before the lock's text is written, half-way through, or with a process that has gone.
    for (const char* text : {"", "2147483000\nzorvat-drive\nhost\n3d12", "2147483000\nzorvat-drive\n"}) {
        ASSERT_TRUE(Files::write(lockFile.toStdString(), text));
        Files::openData(Files::data());
        EXPECT_FALSE(QFile::exists(lockFile)) << '"' << text << '"';
    }

    // This lock is held by the running test itself, so it must survive opening. It is released
    // before saving, which needs the same lock file.
    QLockFile living(lockFile);
    ASSERT_TRUE(living.tryLock(0));
    Files::openData(Files::data());
    EXPECT_TRUE(QFile::exists(lockFile));
    EXPECT_TRUE(living.isLocked());
    living.unlock();

    Settings::set("sound", 0);
    Settings::save();
    Files::openData(Files::data());
    EXPECT_EQ(Settings::getInt("sound", 1), 0);
}

TEST_F(StorageTest, TheLogMasksSecrets) {
    Log::mask("s3cret-token");
    Log::info("sent {0} and {0}", "s3cret-token");
    EXPECT_TRUE(logged("sent *** and ***"));
}

} // namespace
} // namespace zorvat
