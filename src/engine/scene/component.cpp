/*
 * Builds components on nodes and takes them through their hooks. While a constructor runs, a
 * Construction on the stack tells the component its node and resolves the names of its fields.
 * construct() puts the finished component into its node's state, and awaken() starts hooks only
 * after the outermost constructor is done. From then on refreshEnabled() decides between running
 * and paused, and retire() ends the component.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "engine/scene/node_state.h"
#include "engine/scene/stage.h"

#include <QQuickItem>
#include <fmt/format.h>

#include <cxxabi.h>

namespace zorvat {

namespace {

/// The node of the component whose constructor is running. These nest for `Attached` fields.
class Construction {
public:
    // Becomes the innermost construction and remembers the one around it. Where several items
    // share a name, the first in breadth-first order wins.
    explicit Construction(const Node& target) : node(target), outer(std::exchange(innermost, this)) {
        for (QQuickItem* item : breadthFirst(node.item())) {
            if (const QString name = item->objectName(); !name.isEmpty() && !byName_.contains(name))
                byName_.insert(name, item);
        }
    }
    // Runs on an exception too, so a failing constructor leaves the outer construction in place.
    ~Construction() { innermost = outer; }

    static Construction& current() {
        if (!innermost)
            throw std::logic_error("components and their fields are made by create() or attach()");
        return *innermost;
    }

    QQuickItem* find(std::string_view name) const { return byName_.value(toQt(name)); }
    Construction& outermost() { return outer ? outer->outermost() : *this; }

    /// The template's file, or the path of fields that leads here.
    std::string where() const {
        // A field named "row" inside the template "Menu" gives "Menu/row".
        if (outer)
            return fmt::format("{}/{}", outer->where(), node.item()->objectName().toStdString());
        const QString name = node.item()->property("templateName").toString();
        return (name.isEmpty() ? node.item()->objectName() : name).toStdString();
    }

    const Node node;
    Construction* const outer;
    /// Inner ones first. Their hooks wait until the outermost is whole.
    std::vector<Ref<Component>> made;

private:
    static inline Construction* innermost = nullptr;
    QHash<QString, QQuickItem*> byName_;
};

// Depth first, an item before its children, so matches come in the order of the template.
void collectNamed(QQuickItem& item, const QString& name, std::vector<QQuickItem*>& found) {
    if (item.objectName() == name)
        found.push_back(&item);
    for (QQuickItem* child : item.childItems())
        collectNamed(*child, name, found);
}

/// The components that now wait for their first hooks; none while an outer one is still being made.
std::vector<Ref<Component>> construct(const Node& node, const Components::Factory& factory) {
    if (!node)
        throw std::logic_error("the node of a new component does not exist");
    // Must exist before the factory runs, because the Component constructor reads its node from
    // here.
    Construction construction(node);
    auto component = factory();
    // Inner components are added during factory(), so they precede their owner and the last entry
    // is the outermost one. A nested call adds to the outer list and returns its own, which is
    // empty.
    construction.outermost().made.emplace_back(component.get());
    node.state()->components.push_back(std::move(component));
    return std::move(construction.made);
}

/// Destroys a node unless it is told to keep it.
struct Provisional {
    ~Provisional() { node.destroy(); }
    void keep() { node = {}; }
    Node node;
};

} // namespace

// Resolves a field by name, so it works only while a component is being constructed; otherwise
// current() throws.
Node::Node(Component*, std::string_view name, Kind wanted) {
    const Construction& construction = Construction::current();
    QQuickItem* found = construction.find(name);
    requireKind(found, wanted, construction.where(), name);
    *this = Node(found);
}

// The base is built before the fields of a derived class, so those can already rely on the node.
Component::Component() : node_(Construction::current().node) {}

Component::~Component() = default;

// This switch is one of three conditions; refreshEnabled() also needs the component created and
// its node active.
void Component::setEnabled(bool enabled) {
    switchedOn_ = enabled;
    Components::refreshEnabled(*this);
}

std::string Component::className() const { return Components::nameOf(typeid(*this)); }

// By default an action climbs from host to host and is reported once there is none left. An
// override ends the climb unless it calls this one.
void Component::onAction(std::string_view id) {
    if (host_)
        host_->onAction(id);
    else
        Components::reportUnhandled(className(), id);
}

std::vector<Node> Component::bindAll(std::string_view name, Node::Kind wanted) const {
    const std::string where = Construction::current().where();
    std::vector<QQuickItem*> items;
    collectNamed(*node_.item(), toQt(name), items);
    // A name without a match goes through the same check as a missing single field, with the same
    // details.
    if (items.empty())
        requireKind(nullptr, wanted, where, name);

    std::vector<Node> nodes;
    for (QQuickItem* item : items) {
        requireKind(item, wanted, where, name);
        nodes.emplace_back(item);
    }
    return nodes;
}

bool Component::hasField(std::string_view name) const { return Construction::current().find(name) != nullptr; }

void Components::reportUnhandled(std::string_view where, std::string_view id) {
    Log::error("Unhandled button \"{}\" on {}", id, where);
}

void Components::attach(const Node& node, const Factory& factory) { awaken(construct(node, factory)); }

// Until keep() is called, the new node is destroyed if anything throws. An empty list means that
// an outer constructor is still running and would hold back the hooks, which is refused here.
Ref<Component> Components::attachToNew(const Node& node, const Factory& factory) {
    Provisional instance{node};
    const auto made = construct(node, factory);
    if (made.empty())
        throw std::logic_error("a constructor cannot create components; use onCreate()");
    instance.keep();
    // The node is kept before the hooks start, so from here on it is no longer destroyed on the
    // way out.
    awaken(made);
    return made.back();
}

// Takes each component through all its steps before the next, so an inner one has had onCreate()
// and perhaps onEnable() before its owner's onCreate().
void Components::awaken(const std::vector<Ref<Component>>& made) {
    for (const Ref<Component>& entry : made) {
        Component* component = entry.get();
        if (!component)
            continue;
        component->publish();
        // Set before onCreate(), so setEnabled() called in there already takes effect.
        component->created_ = true;
        component->hooks_.listen(Stage::onPause, [component](bool paused) { component->onPause(paused); });
        component->hooks_.listen(Stage::onQuit, [component] { component->onQuit(); });
        component->hooks_.everyFrame([component] { runFrame(*component); });
        contain([component] { component->onCreate(); });
        refreshEnabled(*component);
    }
}

// onStart() comes once, in the first frame in which the component runs. The second check is needed
// because onStart() may switch the component off, and then onUpdate() must not follow.
void Components::runFrame(Component& component) {
    if (component.running_ && !std::exchange(component.started_, true))
        component.onStart();
    if (component.running_)
        component.onUpdate();
}

// Calls a hook only when the combined state flips: disabling twice gives one onDisable(). The new
// state is stored before the hook, so a nested call compares with it.
void Components::refreshEnabled(Component& component) {
    const bool running = component.created_ && component.switchedOn_ && component.node_.activeInHierarchy();
    if (running != std::exchange(component.running_, running))
        contain([&] { running ? component.onEnable() : component.onDisable(); });
}

// Clearing created_ first makes refreshEnabled() see a stopped component, so onDisable() comes
// before onDestroy(). One that was never awakened gets neither, and a second call does not repeat
// them.
void Components::retire(Component& component) {
    if (std::exchange(component.created_, false)) {
        refreshEnabled(component);
        contain([&] { component.onDestroy(); });
    }
    component.life_.reset();
    component.hooks_.close();
    component.close();
}

std::vector<Components::Binding>& Components::bindings() {
    static std::vector<Binding> all;
    return all;
}

// Runs the constructor, and with it the lookup of its fields, but no hooks, and drops the instance
// at the end.
void Components::check(const Binding& binding, const Node& parent) {
    const Provisional instance{Node::create(binding.templateName, parent)};
    construct(instance.node, binding.factory);
}

std::string Components::nameOf(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable.get();
    // Turns "zorvat::Menu" into "Menu". Without a colon, rfind() gives npos, and adding 1 wraps to
    // 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

// Leaves out components that retire() has already been through, as their life_ is reset.
std::vector<Component*> Components::on(const Node& node) {
    std::vector<Component*> found;
    if (const NodeState* state = node.state()) {
        for (const auto& component : state->components) {
            if (component->life_)
                found.push_back(component.get());
        }
    }
    return found;
}

// The search begins at the node itself. Of several components on one item, the first in its list
// is taken.
Component* Components::above(const Node& node) {
    for (const QQuickItem* item = node.item(); item; item = item->parentItem()) {
        if (const NodeState* state = existingState(item); state && !state->components.empty())
            return state->components.front().get();
    }
    return nullptr;
}

} // namespace zorvat
