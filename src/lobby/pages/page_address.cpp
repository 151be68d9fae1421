/*
 * Hides tokens by pattern before an address is logged, and copies a page's files for the browser
 * once their names have been checked.
 */
#include "lobby/pages/page_address.h"

#include "engine/core/qt_text.h"
#include "engine/core/storage.h"
#include "engine/core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace zorvat {

namespace {

// "pages/rules.html" passes, while "/rules.html", "pages/" and "a/../rules.html" are refused.
bool staysInside(const std::filesystem::path& name) {
    return name.has_filename() && name.is_relative() && std::ranges::find(name, "..") == name.end();
}

bool copyFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    const std::optional<std::string> bytes = Files::read(source);
    return bytes && Files::write(target, *bytes);
}

} // namespace

std::string withoutToken(const std::string& address) {
    // The value ends at "&" or "#", so "?token=ab&id=4" becomes "?token=***&id=4".
    static const QRegularExpression token("([?&]token=)[^&#]*");
    return toQt(address).replace(token, "\\1***").toStdString();
}

std::optional<std::string> unpackAssetPage(const std::string& name, const std::filesystem::path& assets,
                                           const std::filesystem::path& data) {
    // "rules.html" gives rules.jpg, rules.js and rules.html in turn. A failure ends the loop but
    // leaves the files copied before it.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::filesystem::path file = replaceAll(name, ".html", extension);
        if (!staysInside(file) || !copyFile(assets / file, data / file))
            return std::nullopt;
    }
    return "file://" + std::filesystem::absolute(data / name).string();
}

} // namespace zorvat
