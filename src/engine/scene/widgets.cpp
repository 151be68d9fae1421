/*
 * Turns calls on the typed handles into reads, writes and method calls on the Qt Quick items
 * behind them. Values travel by property name through `get` and `put`, and handlers are tied to an
 * item's signals by `connect`. On an empty handle reads give a default and writes are dropped.
 * Setters of the dropdown and the input field raise a flag in the shared node state while they
 * write, and the matching change handlers test it to tell a setter from the player. The scrolling
 * classes share the `Axis` arithmetic, which needs a settled layout to measure.
 */
#include "engine/scene/widgets.h"

#include "engine/core/qt_text.h"
#include "engine/core/text.h"
#include "engine/quick/bridge.h"
#include "engine/quick/picture_item.h"
#include "engine/scene/node_state.h"
#include "engine/scene/stage.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <memory>
#include <utility>

namespace zorvat {

namespace {

// The values of Text.textFormat.
enum TextFormat { PlainText = Qt::PlainText, RichText = Qt::RichText, StyledText = 4 };

// `setMarkup` keeps the readable text under this name, since the item's own text then holds HTML.
constexpr auto plainTextProperty = "plainText";

// An empty node gives an invalid QVariant, which converts to 0, false or an empty text, so a
// getter needs its own check only for another default, as `Dropdown::index` does.
QVariant get(const Node& node, const char* property) { return node ? node.item()->property(property) : QVariant(); }

std::string getText(const Node& node, const char* property) { return get(node, property).toString().toStdString(); }

void put(const Node& node, const char* property, const QVariant& value) {
    if (node)
        node.item()->setProperty(property, value);
}

// The method is looked up by name at run time, so the name and the argument types must match what
// the item declares.
template <class... Args>
void invoke(const Node& node, const char* method, Args... args) {
    if (node)
        QMetaObject::invokeMethod(node.item(), method, args...);
}

// Each call adds one more relay and leaves the earlier ones in place. The relay is handed the item
// and not kept here.
void connect(const Node& node, const char* signal, std::function<void()> call) {
    if (node)
        new SignalRelay(*node.item(), signal, node.state()->tasks.guard(std::move(call)));
}

/// A Flickable's properties along one direction.
struct Axis {
    const char* position;
    const char* origin;
    const char* content;
    const char* view;
    const char* marginBefore;
    const char* marginAfter;

    // The position at which the leading margin is fully in view. It need not be 0: a grid view may
    // shift its origin, and with an origin of -40 and a margin of 10 the start is -50.
    double start(const Node& node) const { return get(node, origin).toDouble() - get(node, marginBefore).toDouble(); }

    // The greatest offset. Content of 900 with margins of 10 and 20 in a view of 400 leaves 530;
    // content shorter than the view leaves 0, which also keeps the bounds of the clamp below in
    // order.
    double range(const Node& node) const {
        const double margins = get(node, marginBefore).toDouble() + get(node, marginAfter).toDouble();
        return std::max(0.0, get(node, content).toDouble() + margins - get(node, view).toDouble());
    }

    double offset(const Node& node) const { return get(node, position).toDouble() - start(node); }

    // Offsets count from `start`, positions do not: with a start of -50 and a range of 530, an
    // offset of 600 is held to 530 and written as position 480.
    void setOffset(const Node& node, double offset) const {
        put(node, position, start(node) + std::clamp(offset, 0.0, range(node)));
    }
};

// These are Flickable's names, which a grid view inherits, so ScrollView and LazyList can share
// them.
constexpr Axis sideways{"contentX", "originX", "contentWidth", "width", "leftMargin", "rightMargin"};
constexpr Axis downwards{"contentY", "originY", "contentHeight", "height", "topMargin", "bottomMargin"};

} // namespace

// The format tells which property holds the readable text, so both setters must keep the two in
// step.
std::string Label::text() const {
    return getText(*this, get(*this, "textFormat").toInt() == PlainText ? "text" : plainTextProperty);
}

void Label::setText(std::string_view text) const {
    // The format first, so that the new text is never read as markup.
    put(*this, "textFormat", PlainText);
    // The copy belongs to the markup that is being replaced.
    put(*this, plainTextProperty, {});
    put(*this, "text", toQt(text));
}

void Label::setMarkup(const Markup& markup) const {
    // The text first, so that the old one is never read as markup.
    put(*this, "text", toQt(markup.html()));
    put(*this, plainTextProperty, toQt(markup.plain()));
    // Styled text is lighter and can elide, but knows no sizes in units.
    put(*this, "textFormat", contains(markup.html(), "<span") ? RichText : StyledText);
}

// The unchecked cast relies on the item being of the type that Picture's `kind` names.
Sprite Picture::sprite() const { return item() ? static_cast<PictureItem*>(item())->sprite() : Sprite(); }

void Picture::setSprite(Sprite sprite) const {
    if (item())
        static_cast<PictureItem*>(item())->setSprite(std::move(sprite));
}

Color Picture::tint() const {
    const auto color = get(*this, "tint").value<QColor>();
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

double Picture::fill() const { return get(*this, "fill").toDouble(); }

std::string Button::text() const { return getText(*this, "text"); }

// Listens to an event in the node state, where the other controls connect to a signal of their
// item.
void Button::onClick(std::function<void()> call) const {
    if (state())
        state()->tasks.listen(state()->clicked, std::move(call));
}

bool Toggle::isOn() const { return get(*this, "checked").toBool(); }

// The signal carries no value, so the handler keeps a copy of the handle and reads the state when
// it runs.
void Toggle::onChange(std::function<void(bool)> call) const {
    connect(*this, SIGNAL(toggled()), [self = *this, call = std::move(call)] { call(self.isOn()); });
}

double Slider::value() const { return get(*this, "value").toDouble(); }

// Snapping holds the handle to whole steps even during a drag: from 0 to 10 by 2 it goes from 4 to
// 6 and never rests on 5.
void Slider::setRange(double min, double max, double step) const {
    constexpr int snapAlways = 1;
    put(*this, "from", min);
    put(*this, "to", max);
    put(*this, "stepSize", step);
    put(*this, "snapMode", snapAlways);
}

// Qt emits `moved` for the player's input alone, so no flag is needed to keep `setValue` quiet.
void Slider::onChange(std::function<void(double)> call) const {
    connect(*this, SIGNAL(moved()), [self = *this, call = std::move(call)] { call(self.value()); });
}

std::vector<std::string> Dropdown::options() const {
    std::vector<std::string> options;
    for (const QString& option : get(*this, "model").toStringList())
        options.push_back(option.toStdString());
    return options;
}

void Dropdown::setOptions(const std::vector<std::string>& options) const {
    QStringList model;
    for (const std::string& option : options)
        model.append(toQt(option));
    if (!state())
        return;
    // Covers the model too, since replacing it can move the index by itself. The rollback inside
    // `setIndex` restores true, not false, so the silence lasts until this one ends.
    const QScopedValueRollback quiet(state()->settingIndex, true);
    put(*this, "model", model);
    setIndex(0);
}

int Dropdown::index() const { return item() ? get(*this, "currentIndex").toInt() : -1; }

void Dropdown::setIndex(int index) const {
    if (!state())
        return;
    const QScopedValueRollback quiet(state()->settingIndex, true);
    // With three entries 7 becomes 2 and -4 becomes 0. With none the outer `min` gives -1, a case
    // in which std::clamp would get its bounds in the wrong order.
    put(*this, "currentIndex", std::min(std::max(index, 0), get(*this, "count").toInt() - 1));
}

std::string Dropdown::text() const { return getText(*this, "currentText"); }

void Dropdown::onChange(std::function<void(int)> call) const {
    // A pick moves the index, if it moves it, before announcing itself, and the text catches up only in between.
    auto moved = std::make_shared<bool>(false);
    // Only notes the move; the call waits for `activated`, when the text agrees with the index.
    connect(*this, SIGNAL(currentIndexChanged()), [state = state(), moved] {
        if (!state->settingIndex)
            *moved = true;
    });
    connect(*this, SIGNAL(activated(int)), [self = *this, moved, call = std::move(call)] {
        // Reading the mark also clears it, so picking the same entry again reports nothing.
        if (std::exchange(*moved, false))
            call(self.index());
    });
}

void Dropdown::onPick(std::function<void(int)> call) const {
    connect(*this, SIGNAL(activated(int)), [self = *this, call = std::move(call)] { call(self.index()); });
}

std::string InputField::text() const { return getText(*this, "text"); }

void InputField::setText(std::string_view text) const {
    if (!state())
        return;
    // Writing the text emits `textChanged` just as typing does.
    const QScopedValueRollback quiet(state()->settingText, true);
    put(*this, "text", toQt(text));
}

void InputField::focus() const {
    if (!item())
        return;
    item()->forceActiveFocus();
    // Out of use the field showed its start; the player goes on at the end.
    put(*this, "cursorPosition", get(*this, "length"));
}

void InputField::onChange(std::function<void()> call) const {
    connect(*this, SIGNAL(textChanged()), [state = state(), call = std::move(call)] {
        if (!state->settingText)
            call();
    });
}

void InputField::onSubmit(std::function<void()> call) const { connect(*this, SIGNAL(accepted()), std::move(call)); }

// A `content` property on the item, if set, names the positioner that lays out the rows; otherwise
// they go straight under the Flickable's content item.
Node ScrollView::content() const {
    auto* positioner = get(*this, "content").value<QQuickItem*>();
    return Node(positioner ? positioner : get(*this, "contentItem").value<QQuickItem*>());
}

// Any other direction counts as vertical, one that allows both included.
bool ScrollView::horizontal() const {
    constexpr int horizontalFlick = 1;
    return get(*this, "flickableDirection").toInt() == horizontalFlick;
}

double ScrollView::offset() const { return (horizontal() ? sideways : downwards).offset(*this); }

void ScrollView::setOffset(double offset) const {
    // Must come first: the limit is computed from the content's size, which a pending layout can
    // still change.
    Stage::settleLayout();
    (horizontal() ? sideways : downwards).setOffset(*this, offset);
}

void ScrollView::scrollToEnd() const { setOffset(std::numeric_limits<double>::max()); }

void LazyList::setRows(int count, std::function<void(const Node&, int)> makeRow) const {
    if (!state())
        return;
    const double offset = downwards.offset(*this);
    // The offset is read before this, as emptying the view loses it. Going through 0 also rebuilds
    // the rows when the new count equals the old one, which would otherwise be no change of model.
    put(*this, "model", 0);
    // Has to be in place before the count is set, because the view then starts asking for rows.
    state()->makeRow = std::move(makeRow);
    put(*this, "model", count);
    // A new model makes its first row the current one, which would be kept for good.
    put(*this, "currentIndex", -1);
    // Brings the content height up to date for the clamp that follows: an old offset of 500
    // becomes 300 if the new rows reach no further.
    invoke(*this, "forceLayout");
    downwards.setOffset(*this, offset);
}

int LazyList::count() const { return get(*this, "count").toInt(); }

void LazyList::scrollToStart() const { downwards.setOffset(*this, 0); }

void Particles::burst(int count) const { invoke(*this, "burst", Q_ARG(QVariant, count)); }

void Particles::play() const { invoke(*this, "play"); }

void Particles::stop() const { invoke(*this, "stop"); }

void PointerArea::onEnter(std::function<void()> call) const { connect(*this, SIGNAL(entered()), std::move(call)); }

void PointerArea::onClick(std::function<void()> call) const { connect(*this, SIGNAL(clicked()), std::move(call)); }

void PointerArea::onDragEnd(std::function<void()> call) const { connect(*this, SIGNAL(dragEnded()), std::move(call)); }

} // namespace zorvat
