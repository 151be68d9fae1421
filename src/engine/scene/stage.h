#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

class QQmlEngine;
class QQuickWindow;

namespace zorvat {

/// The parents of everything on the canvas, back to front. Each fills the window.
enum class Layer {
    Screens,
    Popups,
    /// Alerts and waiting layers. From here on, input is never switched off.
    Overlays,
    /// What the phone itself would draw: toasts, dialogs, ads.
    Device,
    Debug,
};

/// The window, its canvas and the frame loop. One exists at a time, and every component ends with it.
class Stage {
public:
    static constexpr Vec2 designSize{1280, 720};

    struct Options {
        std::string title;
        Vec2 windowSize = designSize;
        /// Game seconds per real second; at 0, time passes through `step` only.
        double speed = 1;
    };

    /// To be called before the application object is made.
    static void prepareProcess();

    explicit Stage(const Options& options);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Node layer(Layer layer);
    /// At least `designSize`, and larger in one direction to fill the window.
    static Node canvas();

    /// Switches the screens' and popups' input off and on.
    static void setInputEnabled(bool enabled);
    static bool inputEnabled();

    /// Runs frames of 1/60 s until `time` has passed, without waiting or drawing.
    static void step(Seconds time);
    /// Lays out now what would be laid out before the next frame is drawn.
    static void settleLayout();

    /// Tells every component that the app went to the background or came back.
    static void setPaused(bool paused);
    /// Tells every component, then leaves the event loop.
    static void quit();

    /// While `owner` lives, the back key goes to `call` alone. The newest claim wins.
    static Task claimBackKey(Owner& owner, std::function<void()> call);

    static inline Event<> onBackKey;
    static inline Event<bool> onPause;
    static inline Event<> onQuit;

    enum class PointerPhase { Press, Move, Release };
    /// The primary button or a finger, in world coordinates, before any item sees it.
    static inline Event<PointerPhase, Vec2> onPointer;

    /// For the engine, the desktop layer and the driver.
    static QQuickWindow& window();
    static QQmlEngine& qml();

private:
    friend class Node;
    class Impl;

    /// Throws when the template does not load.
    static QQuickItem* instantiate(std::string_view templateName, QQuickItem* parent);
    static Impl& current();
    static inline Impl* current_ = nullptr;

    std::unique_ptr<Impl> impl_;
};

} // namespace zorvat
