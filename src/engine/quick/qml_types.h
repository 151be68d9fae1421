#pragma once

#include "engine/quick/bridge.h"
#include "engine/quick/picture_item.h"
#include "engine/quick/pointer_item.h"

#include <QtQml/qqml.h>

// The engine's side of the kit, as the module Zorvat.Engine. Declared here rather than on the classes,
// so that the tools that check and compile the templates know these types too.
namespace zorvat::qml {

struct PictureItemType {
    Q_GADGET
    QML_FOREIGN(zorvat::PictureItem)
    QML_NAMED_ELEMENT(PictureItem)
};

struct PointerItemType {
    Q_GADGET
    QML_FOREIGN(zorvat::PointerItem)
    QML_NAMED_ELEMENT(PointerItem)
};

struct EngineType {
    Q_GADGET
    QML_FOREIGN(zorvat::Bridge)
    QML_NAMED_ELEMENT(Engine)
    QML_SINGLETON
};

} // namespace zorvat::qml
