#include "engine/scene/markup.h"

#include "engine/core/qt_text.h"
#include "engine/core/text.h"

#include <optional>

namespace zorvat {

namespace {

std::string qtColor(std::string_view color) {
    // Ours end with the alpha; Qt's begin with it.
    if (color.size() == 9 && color.starts_with('#'))
        return fmt::format("#{}{}", color.substr(7), color.substr(1, 6));
    return std::string(color);
}

std::optional<std::string> translateTag(std::string_view tag) {
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i")
        return fmt::format("<{}>", tag);
    if (tag.starts_with("color="))
        return fmt::format("<font color=\"{}\">", qtColor(tag.substr(6)));
    if (tag.starts_with("size="))
        return fmt::format("<span style=\"font-size:{}px\">", tag.substr(5));
    if (tag == "/color")
        return "</font>";
    if (tag == "/size")
        return "</span>";
    return std::nullopt;
}

} // namespace

void Markup::build(std::string_view pattern, const std::vector<std::string>& values) {
    auto value = values.begin();
    while (!pattern.empty()) {
        const auto tagEnd = pattern.starts_with('<') ? pattern.find('>') : std::string_view::npos;
        const auto tag = tagEnd == std::string_view::npos ? std::nullopt : translateTag(pattern.substr(1, tagEnd - 1));
        std::size_t used = 0;
        if (tag) {
            html_ += *tag;
            used = tagEnd + 1;
        } else if (pattern.starts_with("{}") && value != values.end()) {
            appendText(*value++);
            used = 2;
        } else {
            used = std::min(pattern.find_first_of("<{", 1), pattern.size());
            appendText(pattern.substr(0, used));
        }
        pattern.remove_prefix(used);
    }
}

void Markup::appendText(std::string_view text) {
    plain_ += text;
    html_ += replaceAll(replaceAll(toQt(text).toHtmlEscaped().toStdString(), "\n", "<br>"), "  ", " &nbsp;");
}

} // namespace zorvat
