#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace zorvat {

/// Styled text for a label. The pattern is the program's own and may use `<color=…>`, `<size=…>`,
/// `<b>` and `<i>`; each `{}` takes one value, which is always shown literally.
///
///     label.setMarkup(Markup("<color=yellow>{}</color>: {}", name, message));
class Markup {
public:
    Markup() = default;

    /// Taking an array keeps outside text from becoming the pattern.
    template <std::size_t N, class... Values>
    explicit Markup(const char (&pattern)[N], const Values&... values) {
        build(pattern, {fmt::to_string(values)...});
    }

    const std::string& html() const { return html_; }
    /// As shown, without the tags.
    const std::string& plain() const { return plain_; }

private:
    void build(std::string_view pattern, const std::vector<std::string>& values);
    void appendText(std::string_view text);

    std::string html_;
    std::string plain_;
};

} // namespace zorvat
