#pragma once

#include "engine/scene/tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace zorvat {

/// The edge of the canvas beyond which a sliding panel waits.
enum class Side { Left, Right, Top, Bottom };

/// What a popup changes of a motion's usual timing: `{.fade = 0.6s, .ease = Ease::OutBack}`.
struct PopupTiming {
    enum End { WithFade, WithPanel };

    std::optional<Seconds> fade;
    std::optional<Ease> fadeEase;
    std::optional<Seconds> panel;
    std::optional<Ease> ease;
    /// Before the panel moves.
    std::optional<Seconds> delay;
    std::optional<Seconds> closeButton;
    /// Which of the two ends a closing.
    std::optional<End> end;
};

/// The ways in which popups come and go: the backdrop fades while the panel pops or slides.
/// A close button, or the buttons that lead out, when given, pop in where they rest after the panel, and out with it.
/// Closing a popup that is already closing does nothing.
class PopupMotion {
public:
    PopupMotion(Node backdrop, Node panel, Node closeButton = {});
    /// Each button grows in its own place, where a row growing as one would spread them.
    PopupMotion(Node backdrop, Node panel, std::vector<Node> buttons);

    /// Usually: fade 0.2 s, panel 0.4 s with a back-out ease, close button 0.5 s. `opened`, when given, runs
    /// once the panel rests.
    void popIn(const PopupTiming& timing = {}, std::function<void()> opened = {});
    /// Usually: fade 0.4 s, panel 0.2 s with a back-in ease, ending with the panel.
    void popOut(std::function<void()> closed, const PopupTiming& timing = {});
    /// To the panel's place in the template. Usually: fade 0.2 s, panel 0.4 s after 0.2 s.
    void slideIn(Side from, const PopupTiming& timing = {});
    /// Usually: fade 0.6 s, panel 0.8 s, ending with the fade.
    void slideOut(Side to, std::function<void()> closed, const PopupTiming& timing = {});

    /// A button that the popup makes later, such as one on each of its pages: it comes with the others,
    /// or at once when the panel already rests.
    void addButton(Node button);

    /// From the start of a closing until the next opening.
    bool closing() const { return closing_; }

private:
    void open(Tween panelTween, const PopupTiming& timing, std::function<void()> opened = {});
    void close(Tween panelTween, PopupTiming::End usualEnd, Seconds usualFade, const PopupTiming& timing,
               std::function<void()> closed);
    Vec2 beyond(Side side) const;

    /// Shared with the tween that brings them in, which may outlive the popup.
    struct Buttons {
        std::vector<Node> nodes;
        bool shown = false;
        std::optional<Seconds> time;
    };

    Node backdrop_;
    Node panel_;
    std::shared_ptr<Buttons> buttons_ = std::make_shared<Buttons>();
    bool closing_ = false;
};

} // namespace zorvat
