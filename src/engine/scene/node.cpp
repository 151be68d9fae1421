#include "engine/scene/node.h"

#include "engine/core/qt_text.h"
#include "engine/quick/items.h"
#include "engine/quick/pose.h"
#include "engine/scene/node_state.h"
#include "engine/scene/stage.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <fmt/format.h>

#include <unordered_map>

namespace zorvat {

namespace {

constexpr double smallestVisibleScale = 0.002;

std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>> states;

struct {
    std::vector<std::shared_ptr<NodeState>> states;
    std::vector<QPointer<QQuickItem>> items;
} destroyed;

// The only conversions between the game's coordinates and Qt's.
Vec2 fromQt(QPointF point, const QQuickItem& space) {
    return {point.x() - space.width() / 2, space.height() / 2 - point.y()};
}

QPointF toQt(Vec2 point, const QQuickItem& space) {
    return {point.x + space.width() / 2, space.height() / 2 - point.y};
}

QPointF layoutCentre(const QQuickItem& item) { return item.position() + QPointF(item.width(), item.height()) / 2; }

QPointF centre(const NodeState& state) {
    return layoutCentre(*state.item) + (state.pose ? state.pose->offset : QPointF());
}

Vec2 scaleOf(const NodeState& state) { return (state.pose ? state.pose->scale : Vec2{1, 1}) * state.item->scale(); }

Pose& poseOf(NodeState& state) {
    if (!state.pose)
        state.pose = new Pose(*state.item);
    return *state.pose;
}

void setCentre(NodeState& state, QPointF point) {
    Pose& pose = poseOf(state);
    pose.offset = point - layoutCentre(*state.item);
    pose.update();
}

// Qt goes on drawing, and delivering input to, an item that is transparent or has no size.
void refreshCollapsed(NodeState& state) {
    if (!state.item)
        return;
    const Vec2 scale = scaleOf(state);
    const bool collapsed =
        state.item->opacity() <= 0 || std::min(std::abs(scale.x), std::abs(scale.y)) < smallestVisibleScale;
    if (collapsed == std::exchange(state.collapsed, collapsed))
        return;
    if (collapsed)
        state.activeWhileCollapsed = quick::ownVisible(*state.item);
    state.item->setVisible(!collapsed && state.activeWhileCollapsed);
}

bool isActive(const QQuickItem& item) {
    const NodeState* state = existingState(&item);
    return state && state->collapsed ? state->activeWhileCollapsed : quick::ownVisible(item);
}

std::vector<std::shared_ptr<NodeState>> statesFrom(QQuickItem* root) {
    std::vector<std::shared_ptr<NodeState>> found;
    for (const QQuickItem* item : breadthFirst(root)) {
        if (const auto entry = states.find(item); entry != states.end())
            found.push_back(entry->second);
    }
    return found;
}

// By index, since a hook may attach another component.
void forEachComponent(const NodeState& state, void (*visit)(Component&)) {
    for (std::size_t i = 0; i < state.components.size(); ++i)
        visit(*state.components[i]);
}

void refreshEnabledFrom(QQuickItem* root) {
    for (const auto& state : statesFrom(root))
        forEachComponent(*state, Components::refreshEnabled);
}

void forget(const QQuickItem* item) {
    auto entry = states.extract(item);
    if (!entry)
        return;
    const auto state = destroyed.states.emplace_back(std::move(entry.mapped()));
    state->item = nullptr;
    state->tasks.close();
    forEachComponent(*state, Components::retire);
}

std::shared_ptr<NodeState> stateFor(QQuickItem* item) {
    auto [entry, isNew] = states.try_emplace(item);
    if (!isNew)
        return entry->second;

    const auto state = entry->second = std::make_shared<NodeState>();
    state->item = item;
    const auto refresh = [raw = state.get()] { refreshCollapsed(*raw); };
    QObject::connect(item, &QQuickItem::opacityChanged, &state->watcher, refresh);
    QObject::connect(item, &QQuickItem::scaleChanged, &state->watcher, refresh);
    QObject::connect(item, &QObject::destroyed, &state->watcher, [item] { forget(item); });
    refresh();
    return state;
}

QQuickItem* requireParent(const Node& parent) {
    if (!parent)
        throw std::logic_error("the parent of a new node does not exist");
    return parent.item();
}

Node ownInstance(QQuickItem* item) {
    Node node(item);
    node.state()->isInstance = true;
    return node;
}

QVariant toVariant(const Node::Value& value) {
    struct {
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(int number) const { return number; }
        QVariant operator()(double number) const { return number; }
        QVariant operator()(const std::string& text) const { return zorvat::toQt(text); }
        QVariant operator()(Color color) const { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }
    } convert;
    return std::visit(convert, value);
}

} // namespace

NodeState* existingState(const QQuickItem* item) {
    const auto entry = states.find(item);
    return entry == states.end() ? nullptr : entry->second.get();
}

std::vector<QQuickItem*> breadthFirst(QQuickItem* root) {
    std::vector<QQuickItem*> items;
    if (root)
        items.push_back(root);
    for (std::size_t next = 0; next < items.size(); ++next) {
        const auto children = quick::childrenOf(*items[next]);
        items.insert(items.end(), children.begin(), children.end());
    }
    return items;
}

void requireKind(const QQuickItem* item, Node::Kind wanted, std::string_view where, std::string_view name) {
    if (!item)
        throw std::logic_error(fmt::format("{} has no field \"{}\"", where, name));
    if (!item->inherits(wanted.qtClass) ||
        (wanted.property && item->metaObject()->indexOfProperty(wanted.property) < 0))
        throw std::logic_error(fmt::format("field \"{}\" of {} is not a {}", name, where, wanted.name));
}

void freeDestroyed() {
    while (!destroyed.states.empty()) {
        const auto batch = std::exchange(destroyed, {});
        for (const auto& state : batch.states) {
            state->components.clear();
            state->makeRow = nullptr;
        }
        for (const auto& item : batch.items)
            delete item.data();
    }
}

Node::Node(QQuickItem* item) : state_(item ? stateFor(item) : nullptr) {}

Node Node::create(std::string_view templateName, const Node& parent) {
    return ownInstance(Stage::instantiate(templateName, requireParent(parent)));
}

Node Node::createEmpty(const Node& parent) {
    QQuickItem* parentItem = requireParent(parent);
    auto* item = new QQuickItem;
    item->setParentItem(parentItem);
    return ownInstance(item);
}

QQuickItem* Node::item() const { return state_ ? state_->item : nullptr; }

NodeState* Node::state() const { return item() ? state_.get() : nullptr; }

void Node::destroy() const {
    // A copy, since a hook may assign to this very handle.
    const Node self = *this;
    if (!self || std::exchange(self.state_->dying, true))
        return;

    // The hooks run while the items still exist.
    for (const auto& state : statesFrom(self.item()))
        forEachComponent(*state, Components::retire);

    QQuickItem* root = self.item();
    for (const auto& state : statesFrom(root)) {
        // Silencing a lazy list has already ended its rows.
        if (!state->item)
            continue;
        if (state->item == root || state->isInstance) {
            quick::silence(*state->item);
            destroyed.items.emplace_back(state->item);
        }
        QObject::disconnect(state->item, nullptr, &state->watcher, nullptr);
        forget(state->item);
    }
    if (root)
        root->setParentItem(nullptr);
}

void Node::destroyChildren() const {
    for (const Node& child : children())
        child.destroy();
}

bool Node::active() const { return item() && isActive(*item()); }

void Node::setActive(bool active) const {
    if (!item() || active == this->active())
        return;
    if (state_->collapsed)
        state_->activeWhileCollapsed = active;
    else
        item()->setVisible(active);
    refreshEnabledFrom(item());
}

bool Node::activeInHierarchy() const {
    for (const QQuickItem* link = item(); link; link = link->parentItem()) {
        if (!isActive(*link))
            return false;
    }
    return item() != nullptr;
}

bool Node::visible() const { return item() && item()->isVisible(); }

Vec2 Node::position() const { return item() ? fromQt(centre(*state_), *item()->parentItem()) : Vec2{}; }

void Node::setPosition(Vec2 position) const {
    if (item())
        setCentre(*state_, toQt(position, *item()->parentItem()));
}

Vec2 Node::homePosition() const { return item() ? fromQt(layoutCentre(*item()), *item()->parentItem()) : Vec2{}; }

Vec2 Node::worldPosition() const {
    if (!item())
        return {};
    const QQuickItem* canvas = Stage::canvas().item();
    return fromQt(item()->parentItem()->mapToItem(canvas, centre(*state_)), *canvas);
}

void Node::setWorldPosition(Vec2 position) const {
    if (!item())
        return;
    const QQuickItem* canvas = Stage::canvas().item();
    setCentre(*state_, item()->parentItem()->mapFromItem(canvas, toQt(position, *canvas)));
}

Vec2 worldPointOf(QPointF scenePoint) {
    const QQuickItem* canvas = Stage::canvas().item();
    return fromQt(canvas->mapFromScene(scenePoint), *canvas);
}

Vec2 Node::size() const { return item() ? Vec2{item()->width(), item()->height()} : Vec2{}; }

Vec2 Node::scale() const { return item() ? scaleOf(*state_) : Vec2{}; }

void Node::setScale(Vec2 scale) const {
    if (!item())
        return;
    Pose& pose = poseOf(*state_);
    pose.scale = scale;
    pose.update();
    item()->setScale(1);
    refreshCollapsed(*state_);
}

double Node::rotation() const { return item() ? -item()->rotation() : 0; }

void Node::setRotation(double degrees) const {
    if (item())
        item()->setRotation(-degrees);
}

Vec2 Node::tilt() const { return item() && state_->pose ? state_->pose->tilt : Vec2{}; }

void Node::setTilt(Vec2 degrees) const {
    if (!item())
        return;
    Pose& pose = poseOf(*state_);
    pose.tilt = degrees;
    pose.update();
}

double Node::alpha() const { return item() ? item()->opacity() : 0; }

void Node::setAlpha(double alpha) const {
    if (item())
        item()->setOpacity(alpha);
}

bool Node::interactable() const { return item() && quick::ownEnabled(*item()); }

void Node::setInteractable(bool interactable) const {
    if (item())
        item()->setEnabled(interactable);
}

Node Node::parent() const { return Node(item() ? item()->parentItem() : nullptr); }

std::vector<Node> Node::children() const {
    std::vector<Node> nodes;
    if (item()) {
        for (QQuickItem* child : item()->childItems())
            nodes.emplace_back(child);
    }
    return nodes;
}

void Node::setParent(const Node& parent) const {
    if (!item() || !parent)
        return;
    const Vec2 place = worldPosition();
    item()->setParentItem(parent.item());
    bringToFront();
    setWorldPosition(place);
    refreshEnabledFrom(item());
}

void Node::bringToFront() const {
    if (!item())
        return;
    if (const QQuickItem* front = item()->parentItem()->childItems().constLast(); front != item())
        item()->stackAfter(front);
}

void Node::stackBefore(const Node& sibling) const {
    if (item() && sibling && sibling.item()->parentItem() == item()->parentItem())
        item()->stackBefore(sibling.item());
}

void Node::set(const char* property, const Value& value) const {
    if (!item())
        return;
    if (item()->metaObject()->indexOfProperty(property) < 0 || !item()->setProperty(property, toVariant(value)))
        throw std::logic_error(fmt::format("cannot set \"{}\" of {}", property, item()->metaObject()->className()));
}

Node Node::findChecked(std::string_view name, Kind wanted) const {
    if (!item())
        return {};
    const auto items = breadthFirst(item());
    const auto match = std::ranges::find(items, zorvat::toQt(name), &QObject::objectName);
    QQuickItem* found = match == items.end() ? nullptr : *match;
    requireKind(found, wanted, item()->metaObject()->className(), name);
    return Node(found);
}

} // namespace zorvat
