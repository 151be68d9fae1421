#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvat {

/// The address with the value of its "token" parameter hidden, for the log.
std::string withoutToken(const std::string& address);

/// Copies a page, its picture and its script from `assets` to `data`, where the browser can read them,
/// and gives the copy's address. Empty when a file is missing or the name leads out of the folders.
std::optional<std::string> unpackAssetPage(const std::string& name, const std::filesystem::path& assets,
                                           const std::filesystem::path& data);

} // namespace zorvat
