#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <QObject>
#include <QPointF>

namespace zorvat {

class Pose;
struct TweenJob;

/// The engine's record of one item, shared by all handles to it. Not for game code.
struct NodeState {
    QQuickItem* item = nullptr;
    Pose* pose = nullptr;
    /// The receiver of the connections that watch the item.
    QObject watcher;
    /// Tweens and input handlers.
    Owner tasks;
    std::vector<std::weak_ptr<TweenJob>> tweens;
    std::vector<std::unique_ptr<Component>> components;
    Event<> clicked;
    std::function<void(const Node&, int)> makeRow;

    /// Made by the engine, which therefore deletes it.
    bool isInstance = false;
    bool dying = false;
    /// Hidden by the engine because it is faded out or scaled to nothing.
    bool collapsed = false;
    bool activeWhileCollapsed = true;
    bool settingText = false;
    bool settingIndex = false;
};

/// The record of an item that has one.
NodeState* existingState(const QQuickItem* item);
/// Throws, naming `where` and `name`, unless the item is of the wanted kind.
void requireKind(const QQuickItem* item, Node::Kind wanted, std::string_view where, std::string_view name);
/// The item and all below it, nearest first.
std::vector<QQuickItem*> breadthFirst(QQuickItem* root);
/// A point of the window in world coordinates.
Vec2 worldPointOf(QPointF scenePoint);
/// Frees what was destroyed during the frame.
void freeDestroyed();

} // namespace zorvat
