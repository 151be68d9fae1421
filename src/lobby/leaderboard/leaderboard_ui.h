#pragma once

#include "engine/engine.h"
#include "hub/json.h"

namespace zorvat {

/// The best players, overall or of this week. Each list is named by the request that fetches it.
class LeaderboardUI : public Screen<LeaderboardUI> {
public:
    void Init(std::string_view type, const Json& data);
    void OnUIBtnClick(std::string_view id);
    void OpenScreen(bool isEnable);

private:
    void onStart() override { OpenScreen(true); }
    void onAction(std::string_view id) override { OnUIBtnClick(id); }
    void CloseScreen();

    /// The close button comes when the panel rests, so that it is where a finger finds it.
    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popup"), Node(this, "closeBtn")};
    std::vector<Node> optionsImgs = fields("optionsImgs");
    LazyList fullleaderboardParent{this, "fullleaderboardParent"};
    /// The shorter list, which leaves room for the player's own row.
    LazyList sortleaderboardParent{this, "sortleaderboardParent"};
    Node myScoresCell{this, "myScoresCell"};
    std::string currentType;
};

} // namespace zorvat
