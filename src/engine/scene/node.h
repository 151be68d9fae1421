#pragma once

#include "engine/core/geometry.h"
#include "engine/core/task.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QQuickItem;

namespace zorvat {

class Component;
class Tween;
struct NodeState;

/// A weak handle to one item of the scene. Once the item is gone, setters do nothing and getters
/// give defaults.
///
/// Positions are between centres, y up; angles are degrees, counter-clockwise. A moved item keeps
/// its template's anchors: the move is an offset from where the layout puts it.
class Node {
public:
    using Value = std::variant<bool, int, double, std::string, Color>;

    Node() = default;
    explicit Node(QQuickItem* item);
    /// A field: binds the item with this `objectName` in the component's template, or throws.
    Node(Component* owner, std::string_view name) : Node(owner, name, kind) {}

    /// An instance of a template that needs no class of its own.
    static Node create(std::string_view templateName, const Node& parent);
    static Node createEmpty(const Node& parent);

    explicit operator bool() const { return item() != nullptr; }
    friend bool operator==(const Node& a, const Node& b) { return a.item() == b.item(); }

    /// Ends the item, everything below it and their components. Memory is freed at the end of the frame.
    void destroy() const;
    void destroyChildren() const;

    bool active() const;
    void setActive(bool active) const;
    void show() const { setActive(true); }
    void hide() const { setActive(false); }
    /// Active, as are all its ancestors.
    bool activeInHierarchy() const;
    /// Can be seen: active in the hierarchy, and neither faded out nor scaled to nothing.
    bool visible() const;

    /// Relative to the parent's centre.
    Vec2 position() const;
    void setPosition(Vec2 position) const;
    void setX(double x) const { setPosition({x, position().y}); }
    void setY(double y) const { setPosition({position().x, y}); }
    /// The position that the template's layout gives it.
    Vec2 homePosition() const;
    /// Relative to the centre of the canvas.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position) const;
    Vec2 size() const;

    Vec2 scale() const;
    void setScale(Vec2 scale) const;
    void setScale(double scale) const { setScale({scale, scale}); }
    double rotation() const;
    void setRotation(double degrees) const;
    /// The turn about the horizontal (x) and the vertical (y) axis, drawn without perspective.
    Vec2 tilt() const;
    void setTilt(Vec2 degrees) const;
    double alpha() const;
    void setAlpha(double alpha) const;

    /// Whether it, and everything below it, takes input.
    bool interactable() const;
    void setInteractable(bool interactable) const;

    Node parent() const;
    std::vector<Node> children() const;
    /// Moves it to the front of another parent, keeping its world position.
    void setParent(const Node& parent) const;
    void bringToFront() const;
    /// Puts it right behind a sibling.
    void stackBefore(const Node& sibling) const;

    /// Sets a property that the template declares for its looks, such as `selected`.
    void set(const char* property, const Value& value) const;

    /// The nearest item below with this `objectName`, or throws.
    template <class Widget = Node>
    Widget find(std::string_view name) const {
        return as<Widget>(findChecked(name, Widget::kind));
    }

    /// Starts a tween that ends with this item.
    Tween tween() const;
    void stopTweens() const;

    /// For the engine and the desktop layer.
    QQuickItem* item() const;
    NodeState* state() const;

    /// What a handle's item must be: a Qt class that it inherits, and a property that it has.
    struct Kind {
        const char* name;
        const char* qtClass;
        const char* property;
    };
    static constexpr Kind kind{"Node", "QQuickItem", nullptr};

protected:
    Node(Component* owner, std::string_view name, Kind wanted);

private:
    friend class Component;

    template <class Widget>
    static Widget as(const Node& node) {
        Widget widget;
        static_cast<Node&>(widget) = node;
        return widget;
    }

    Node findChecked(std::string_view name, Kind wanted) const;

    std::shared_ptr<NodeState> state_;
};

/// A node that is faded as a whole.
using Group = Node;

} // namespace zorvat
