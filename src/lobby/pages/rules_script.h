#pragma once

#include "engine/engine.h"

namespace zorvat {

/// The rules as pages to swipe through.
class RulesScript : public Screen<RulesScript> {
public:
    void OnHelpBtnClick(std::string_view id);

    /// The last page's number.
    static constexpr int noOfPage = 4;
    int page = 0;

private:
    void onStart() override;
    void onAction(std::string_view id) override { OnHelpBtnClick(id); }

    void followSwipe(Stage::PointerPhase phase, Vec2 point);
    void turnBy(int pages);
    void colourDots() const;
    void CloseScreen();

    ScrollView sb{this, "sb"};
    std::vector<Node> Rounds = fields("Rounds");
    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popUp"), Node(this, "closeBtn")};
    /// Where the running swipe began.
    std::optional<Vec2> firstPos;
    Task scrolling;
};

} // namespace zorvat
