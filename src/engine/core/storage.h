#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvat {

/// The folders of this installation.
class Files {
public:
    /// The read-only pictures, sounds and pages beside the program.
    static std::filesystem::path assets();
    /// The player's own folder.
    static const std::filesystem::path& data();
    /// Creates the folder and opens the settings in it. Throws when it cannot be written.
    static void openData(const std::filesystem::path& folder);

    static std::optional<std::string> read(const std::filesystem::path& file);
    /// Replaces the file atomically; a failure is logged and leaves the old one.
    static bool write(const std::filesystem::path& file, std::string_view bytes);
};

/// Settings stored on the device, in the data folder.
class Settings {
public:
    static bool has(std::string_view key);
    static int getInt(std::string_view key, int fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void set(std::string_view key, int value);
    static void set(std::string_view key, std::string_view value);
    static void remove(std::string_view key);
    /// Writes changes now instead of in the near future.
    static void save();
};

} // namespace zorvat
