#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"

#include <typeinfo>

namespace zorvat {

/// Behaviour on one item of the scene, made by `create` or `attach` and ended with that item.
/// Widget fields bind themselves by name as they are constructed; other set-up belongs in `onCreate`.
class Component : public Owner {
public:
    Component();
    virtual ~Component();

    const Node& node() const { return node_; }
    /// Destroys the node. The object stays in memory until the end of the frame.
    void destroy() { node_.destroy(); }

    /// Switched on, and on a node that is active in the hierarchy.
    bool enabled() const { return running_; }
    void setEnabled(bool enabled);

    std::string className() const;
    /// A screen or popup, as opposed to a row, a cell or a service.
    virtual bool isScreen() const { return false; }
    std::weak_ptr<const void> life() const { return life_; }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Before the first `onUpdate`, on the first frame in which it is enabled.
    virtual void onStart() {}
    /// Every frame while enabled.
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    /// A button of the template that has no `onClick` handler was pressed; `id` is its `action`.
    /// This default hands the id on to the component whose template this one is attached inside, and
    /// reports it as a fault where there is none. A handler calls it for every id it does not know.
    virtual void onAction(std::string_view id);

    /// Every item of the template with this name, in template order; throws when there is none.
    template <class Widget = Node>
    std::vector<Widget> fields(std::string_view name) const {
        std::vector<Widget> widgets;
        for (const Node& found : bindAll(name, Widget::kind))
            widgets.push_back(Node::as<Widget>(found));
        return widgets;
    }

    /// An empty handle when this template leaves the item out.
    template <class Widget = Node>
    Widget optionalField(std::string_view name) {
        return hasField(name) ? Widget(this, name) : Widget();
    }

private:
    friend class Node;
    friend class Components;
    template <class T>
    friend class Attached;

    virtual void publish() {}
    std::vector<Node> bindAll(std::string_view name, Node::Kind wanted) const;
    bool hasField(std::string_view name) const;

    Node node_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    Ref<Component> host_;
    Owner hooks_;
    bool switchedOn_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

/// The engine's side of a component's life.
class Components {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// A class and one of its templates.
    struct Binding {
        std::string templateName;
        Factory factory;
    };

    static void attach(const Node& node, const Factory& factory);
    /// Destroys the new node again when a field does not bind.
    static Ref<Component> attachToNew(const Node& node, const Factory& factory);
    /// Every view class of the program with each of its templates.
    static std::vector<Binding>& bindings();
    /// Binds the fields of a new instance and destroys it again, without running a hook.
    static void check(const Binding& binding, const Node& parent);

    static std::string nameOf(const std::type_info& type);
    static std::vector<Component*> on(const Node& node);
    /// The component of the nearest node, at or above this one, that has one.
    static Component* above(const Node& node);

    static void refreshEnabled(Component& component);
    static void act(Component& component, std::string_view id) { component.onAction(id); }
    /// A button whose id nothing takes: a fault of the program, which the tests refuse.
    static void reportUnhandled(std::string_view where, std::string_view id);
    static void retire(Component& component);

private:
    static void awaken(const std::vector<Ref<Component>>& made);
    static void runFrame(Component& component);
};

/// A component with a template of its own: `ui/<class name>.qml`. A class with other or several
/// templates lists them in a static `templates()` of its own.
template <class T>
class View : public Component {
public:
    static std::vector<std::string> templates() { return {Components::nameOf(typeid(T))}; }

private:
    static bool enlist() {
        for (std::string& name : T::templates())
            Components::bindings().push_back({std::move(name), [] { return std::make_unique<T>(); }});
        return true;
    }

    // Virtual, so that it is instantiated, and the class listed, even if nothing creates one.
    virtual bool listed() const { return listed_; }
    static inline const bool listed_ = enlist();
};

/// Gives a component class its `Inst`: the newest instance, empty once that is destroyed.
template <class T, class Base>
class Single : public Base {
public:
    static inline Ref<T> Inst;

    bool isScreen() const override { return std::is_same_v<Base, View<T>>; }

private:
    void publish() final { Inst = static_cast<T*>(this); }
};

/// A screen or popup.
template <class T>
using Screen = Single<T, View<T>>;

/// A single component without a template of its own.
template <class T>
using Service = Single<T, Component>;

/// Puts a component on an existing node; its fields bind below that node.
template <class T, class... Args>
Ref<T> attach(const Node& node, Args&&... args) {
    Ref<T> made;
    Components::attach(node, [&] {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        made = component.get();
        return component;
    });
    return made;
}

/// Makes a component under `parent`, with an instance of its first template unless one is named.
template <class T>
Ref<T> create(const Node& parent, std::string_view templateName = {}) {
    Node node;
    if constexpr (std::derived_from<T, View<T>>)
        node = Node::create(templateName.empty() ? T::templates().front() : std::string(templateName), parent);
    else
        node = Node::createEmpty(parent);
    return static_cast<T*>(Components::attachToNew(node, [] { return std::make_unique<T>(); }).get());
}

/// The component of this class on a node, if any.
template <class T>
Ref<T> componentOf(const Node& node) {
    for (Component* component : Components::on(node)) {
        if (auto* match = dynamic_cast<T*>(component))
            return match;
    }
    return {};
}

/// The components of this class on a node's children, back to front.
template <class T>
std::vector<Ref<T>> componentsUnder(const Node& parent) {
    std::vector<Ref<T>> found;
    for (const Node& child : parent.children()) {
        if (Ref<T> match = componentOf<T>(child))
            found.push_back(std::move(match));
    }
    return found;
}

/// A field that is a component itself: `Attached<IMGLoader> profilePic{this, "profilePic"};`
template <class T>
class Attached : public Ref<T> {
public:
    template <class... Args>
    Attached(Component* host, std::string_view name, Args&&... args)
        : Ref<T>(attach<T>(Node(host, name), std::forward<Args>(args)...)) {
        static_cast<Component&>(**this).host_ = host;
    }
};

} // namespace zorvat
