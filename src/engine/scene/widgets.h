#pragma once

#include "engine/media/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/markup.h"

// Typed handles for the controls of the kit. A handler ends with its control, so it may capture
// the component that owns the template. Handlers run for the player's input only, never for a setter.

namespace zorvat {

class Label : public Node {
public:
    static constexpr Kind kind{"Label", "QQuickText", nullptr};
    Label() = default;
    Label(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    /// As shown, without markup.
    std::string text() const;
    void setText(std::string_view text) const;
    void setMarkup(const Markup& markup) const;
};

class Picture : public Node {
public:
    static constexpr Kind kind{"Picture", "zorvat::PictureItem", nullptr};
    Picture() = default;
    Picture(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    Sprite sprite() const;
    void setSprite(Sprite sprite) const;
    /// Multiplies the picture, alpha included.
    Color tint() const;
    void setTint(Color tint) const { set("tint", tint); }
    /// How much is drawn, from 0 to 1, clockwise from the top.
    double fill() const;
    void setFill(double fill) const { set("fill", fill); }
};

class Button : public Node {
public:
    static constexpr Kind kind{"Button", "QQuickItem", "action"};
    Button() = default;
    Button(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    std::string text() const;
    void setText(std::string_view text) const { set("text", std::string(text)); }
    /// Takes the press instead of the component's `onAction`.
    void onClick(std::function<void()> call) const;
};

class Toggle : public Node {
public:
    static constexpr Kind kind{"Toggle", "QQuickItem", "action"};
    Toggle() = default;
    Toggle(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    bool isOn() const;
    void setOn(bool on) const { set("checked", on); }
    void onChange(std::function<void(bool)> call) const;
};

class Slider : public Node {
public:
    static constexpr Kind kind{"Slider", "QQuickSlider", nullptr};
    Slider() = default;
    Slider(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    double value() const;
    void setValue(double value) const { set("value", value); }
    /// A `step` of 0 lets it move freely.
    void setRange(double min, double max, double step = 0) const;
    void onChange(std::function<void(double)> call) const;
};

class Dropdown : public Node {
public:
    static constexpr Kind kind{"Dropdown", "QQuickComboBox", nullptr};
    Dropdown() = default;
    Dropdown(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    std::vector<std::string> options() const;
    /// Selects the first one.
    void setOptions(const std::vector<std::string>& options) const;
    /// -1 while there are no options.
    int index() const;
    /// Held to the options there are.
    void setIndex(int index) const;
    std::string text() const;
    /// The player chose another entry. A pick of the chosen one, or what the setters do, is no change.
    void onChange(std::function<void(int)> call) const;
    /// The player chose an entry, the chosen one too.
    void onPick(std::function<void(int)> call) const;
};

/// A field of one line or of several.
class InputField : public Node {
public:
    static constexpr Kind kind{"InputField", "QQuickItem", "cursorPosition"};
    InputField() = default;
    InputField(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    std::string text() const;
    void setText(std::string_view text) const;
    /// With the cursor after the text.
    void focus() const;
    void onChange(std::function<void()> call) const;
    /// The Enter key, in a field of one line.
    void onSubmit(std::function<void()> call) const;
};

class ScrollView : public Node {
public:
    static constexpr Kind kind{"ScrollView", "QQuickFlickable", nullptr};
    ScrollView() = default;
    ScrollView(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    /// The parent for its rows.
    Node content() const;
    bool horizontal() const;
    /// How far it has scrolled from its start, in units.
    double offset() const;
    /// Held to the content.
    void setOffset(double offset) const;
    void scrollToStart() const { setOffset(0); }
    void scrollToEnd() const;
};

/// A list of any length, of which only the rows in view exist. A row keeps no state of its own:
/// it is made and filled again whenever it scrolls back in.
class LazyList : public Node {
public:
    static constexpr Kind kind{"LazyList", "QQuickGridView", nullptr};
    LazyList() = default;
    LazyList(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    using Node::show;

    /// Replaces the rows with one `Cell` per entry, filled by `fill(cell, entry)`.
    template <class Cell, class Entry, class Fill>
    void show(std::vector<Entry> entries, Fill fill) const {
        const int count = static_cast<int>(entries.size());
        setRows(count, [entries = std::move(entries), fill](const Node& slot, int index) {
            fill(*zorvat::create<Cell>(slot), entries.at(static_cast<std::size_t>(index)));
        });
    }

    /// Replaces the rows; `makeRow` creates each under the slot it is given. The scroll position is
    /// kept as far as the new rows reach.
    void setRows(int count, std::function<void(const Node& slot, int index)> makeRow) const;
    void clear() const { setRows(0, {}); }
    int count() const;
    void scrollToStart() const;
};

class Particles : public Node {
public:
    static constexpr Kind kind{"Particles", "QQuickItem", "kind"};
    Particles() = default;
    Particles(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    void burst(int count) const;
    void play() const;
    void stop() const;
};

/// Raw pointer input, the same for a mouse and a finger.
class PointerArea : public Node {
public:
    static constexpr Kind kind{"PointerArea", "zorvat::PointerItem", nullptr};
    PointerArea() = default;
    PointerArea(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    /// The pointer moved, or a finger came down, onto it where nothing else covers it.
    void onEnter(std::function<void()> call) const;
    /// Pressed and released without a drag.
    void onClick(std::function<void()> call) const;
    /// A drag that began on it ended, wherever that is.
    void onDragEnd(std::function<void()> call) const;
};

} // namespace zorvat
