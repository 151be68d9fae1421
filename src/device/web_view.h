#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace zorvat {

/// An embedded browser. A page posts a message to the app with `window.Zorvat.call(text)`.
class WebView : public Component {
public:
    virtual void load(const std::string& address) = 0;
    virtual void evaluate(const std::string& script) = 0;

    Event<const std::string&> onMessage;
    /// With the reason. A device that has no browser to embed answers every load with this.
    Event<const std::string&> onError;
    // Both with the page's address.
    Event<const std::string&> onStarted;
    Event<const std::string&> onLoaded;
};

class WebViews : public Service<WebViews> {
public:
    /// A view that fills `frame` and ends with it.
    virtual Ref<WebView> open(const Node& frame) = 0;
};

} // namespace zorvat
