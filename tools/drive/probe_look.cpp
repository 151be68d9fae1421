/*
 * Lists what can be seen in the window, and counts the scene's items. `look` settles the layout
 * and builds a `Survey`, whose constructor walks the item tree and collects entries along with the
 * paint order. `results` decides only afterwards what is enabled, because that takes the paint
 * order of the whole window.
 */
#include "drive/probe.h"

#include "engine/quick/items.h"
#include "engine/scene/stage.h"
#include "engine/scene/widgets.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>
#include <unordered_map>

namespace zorvat {

namespace {

constexpr double faintestOpacity = 0.01;
// As a share of a card's width: inside the strip that even the fullest hand shows.
constexpr double cardGrip = 0.1;

enum class Role { None, Text, Control, Card };

// Looks at the item's class, so a property merely set on the object at run time does not count.
bool declares(const QQuickItem& item, const char* property) {
    return item.metaObject()->indexOfProperty(property) >= 0;
}

std::string textProperty(const QQuickItem& item, const char* property) {
    return item.property(property).toString().toStdString();
}

bool isButton(const QQuickItem& item) { return declares(item, "checkable"); }

bool isControl(const QQuickItem& item) {
    return isButton(item) || declares(item, InputField::kind.property) || item.inherits(Dropdown::kind.qtClass) ||
           item.inherits(Slider::kind.qtClass) || item.inherits(PointerArea::kind.qtClass);
}

// The first property that exists decides, even when it is empty.
std::string shownText(const QQuickItem& item) {
    for (const char* property : {"plainText", "displayText", "text"}) {
        if (item.property(property).isValid())
            return textProperty(item, property);
    }
    return {};
}

// Puts a `Picture` handle around the existing item by assigning only its `Node` part, which lets
// the handle's own accessor read the sprite. Other items give a default sprite.
Sprite spriteOf(QQuickItem& item) {
    if (!item.inherits(Picture::kind.qtClass))
        return {};
    Picture picture;
    static_cast<Node&>(picture) = Node(&item);
    return picture.sprite();
}

std::string cardFace(QQuickItem& item) {
    const Sprite sprite = spriteOf(item);
    return sprite.path().starts_with("Cards/") ? sprite.name() : std::string();
}

/// A dropdown's list is drawn in the window's overlay, but belongs to the control that opened it.
QQuickItem* holderOf(const QQuickItem& item) {
    // The popup item's QObject parent is the popup, whose `parent` property is the item it belongs
    // to. `parentItem` would lead into the overlay and miss the owning screen.
    if (item.inherits("QQuickPopupItem"))
        return item.parent()->property("parent").value<QQuickItem*>();
    return item.parentItem();
}

// Climbs from the item itself and ends at the first screen. The cell is the first component met,
// so it can be the screen too. Without a screen above, that name stays empty.
void nameOwners(QQuickItem& item, Seen& seen) {
    for (QQuickItem* holder = &item; holder && seen.screen.empty(); holder = holderOf(*holder)) {
        for (const Component* component : Components::on(Node(holder))) {
            if (seen.cell.empty())
                seen.cell = component->className();
            if (component->isScreen())
                seen.screen = component->className();
        }
    }
}

bool partOfCard(const QQuickItem* item) {
    return item && (declares(*item, "cardName") || partOfCard(item->parentItem()));
}

/// One pass over the window in paint order.
class Survey {
public:
    Survey(QQuickWindow& window, bool beyondWindow) : root_(*window.contentItem()) {
        constexpr double far = 1e6;
        visit(root_, {.clip = beyondWindow ? QRectF(-far, -far, 2 * far, 2 * far) : QRectF(QPointF(), window.size())});
    }

    // Moves the entries' contents out, so it works once per survey. `reachable` reads `seen.at`
    // and has to come before the move.
    std::vector<Seen> results() {
        std::vector<Seen> all;
        for (Entry& entry : entries_) {
            const QQuickItem& item = *entry.item;
            const bool playable = !declares(item, "playable") || item.property("playable").toBool();
            entry.seen.enabled = item.isEnabled() && playable && reachable(entry);
            all.push_back(std::move(entry.seen));
        }
        return all;
    }

private:
    struct Entry {
        QQuickItem* item;
        Role role;
        Seen seen;
    };

    /// What an item inherits from those above it.
    struct Surroundings {
        // In scene coordinates, like the rectangles it cuts.
        QRectF clip;
        double opacity = 1;
        /// The entry of the button or dropdown that it is drawn on.
        std::optional<std::size_t> button = std::nullopt;
        bool inCard = false;
    };

    // `around` is a copy, so what an item changes in it reaches its children but not its siblings.
    void visit(QQuickItem& item, Surroundings around) {
        around.opacity *= item.opacity();
        // Opacities multiply down the tree: 0.1 inside 0.05 gives 0.005, and the whole branch is
        // dropped.
        if (!item.isVisible() || around.opacity < faintestOpacity)
            return;
        const QRectF rect = item.mapRectToScene({0, 0, item.width(), item.height()}) & around.clip;
        if (item.clip())
            around.clip = rect;

        paintOrder_.emplace(&item, paintOrder_.size());
        // An item without a visible area is not listed, but its children are still visited, as
        // they can extend beyond it.
        if (!rect.isEmpty())
            describe(item, rect, around);
        for (QQuickItem* child : quick::childrenInPaintOrder(item))
            visit(*child, around);
    }

    // Changes `around` for the children, which are visited next. The order of the cases matters: a
    // card's labels are still listed, while its pictures and controls stop at the `inCard` case,
    // so the card is not reported twice.
    void describe(QQuickItem& item, const QRectF& rect, Surroundings& around) {
        Seen seen;
        Role role = Role::None;
        if (declares(item, "cardName")) {
            around.inCard = true;
            seen.card = textProperty(item, "cardName");
            role = seen.card.empty() ? Role::None : Role::Card;
        } else if (item.inherits(Label::kind.qtClass)) {
            seen.text = shownText(item);
            role = seen.text.empty() || joinsButton(item, seen.text, around) ? Role::None : Role::Text;
        } else if (around.inCard) {
            return;
        } else if (isControl(item)) {
            seen.text = shownText(item);
            seen.action = textProperty(item, "action");
            role = Role::Control;
            // The index this entry is about to get: a control always reaches the `push_back`
            // below, before its children look it up.
            if (isButton(item) || item.inherits(Dropdown::kind.qtClass))
                around.button = entries_.size();
        } else if (item.property("received").toBool()) {
            seen.text = spriteOf(item).path();
            role = Role::Text;
        } else {
            seen.card = cardFace(item);
            role = seen.card.empty() ? Role::None : Role::Card;
        }
        if (role == Role::None)
            return;

        seen.name = item.objectName().toStdString();
        seen.rect = rect;
        seen.at = rect.center();
        // With a left edge of 100 and a visible width of 80, the press goes to x = 108.
        if (role == Role::Card)
            seen.at.setX(rect.left() + rect.width() * cardGrip);
        nameOwners(item, seen);
        entries_.push_back({&item, role, std::move(seen)});
    }

    /// Whether a label is its button's caption. A button without a text takes its first unnamed label's.
    bool joinsButton(const QQuickItem& label, const std::string& text, const Surroundings& around) {
        if (!around.button)
            return false;
        std::string& caption = entries_[*around.button].seen.text;
        if (caption.empty() && label.objectName().isEmpty())
            caption = text;
        // On a button without a text, the unnamed labels "Play" and "3" make "Play" the caption,
        // and "3" is listed by itself.
        return caption == text;
    }

    // A control has to take the press itself or through an item inside it. Texts and cards need
    // not take presses, so for them it is enough that nothing in front does.
    bool reachable(const Entry& entry) const {
        const QQuickItem* target = quick::pressTargetAt(root_, entry.seen.at);
        if (target == entry.item || entry.item->isAncestorOf(target))
            return true;
        if (entry.role == Role::Control)
            return false;
        // Another card over the pressed point does not count as an obstacle to a card.
        if (!target || (entry.role == Role::Card && partOfCard(target)))
            return true;
        // A target painted earlier lies behind: 5th against an entry painted 12th is fine, 20th is
        // not. A target that the walk skipped counts as in front.
        const auto place = paintOrder_.find(target);
        return place != paintOrder_.end() && place->second < paintOrder_.at(entry.item);
    }

    QQuickItem& root_;
    std::vector<Entry> entries_;
    std::unordered_map<const QQuickItem*, std::size_t> paintOrder_;
};

// Leaves out the item itself: two children, one of them with three of its own, make 5.
int countBelow(const QQuickItem& item) {
    int count = 0;
    for (const QQuickItem* child : quick::childrenOf(item))
        count += 1 + countBelow(*child);
    return count;
}

} // namespace

std::vector<Seen> Probe::look(bool beyondWindow) {
    // Positions are read straight from the items, so pending layout has to be done first.
    Stage::settleLayout();
    return Survey(Stage::window(), beyondWindow).results();
}

int Probe::objectCount() { return countBelow(*Stage::window().contentItem()); }

} // namespace zorvat
