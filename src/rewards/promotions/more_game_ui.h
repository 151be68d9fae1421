/*
 * Declares the popup and its rows. Each row gets its game through Init and handles its own tap,
 * while the popup handles only closing; both pass other actions on to Component.
 */
#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/records.h"

namespace zorvat {

/// The list of the maker's other games.
class MoreGameUI : public Screen<MoreGameUI> {
public:
    void OnMoreGameCloseClick();

private:
    void onCreate() override;
    void onAction(std::string_view id) override { id == "close" ? OnMoreGameCloseClick() : Component::onAction(id); }
    Sequence addRows(std::vector<MoreGames> games);
    void CloseScreen();

    PopupMotion motion{Node(this, "moreGamesUI"), Node(this, "popup"), Node(this, "closeBtn")};
    ScrollView _moregamecellParent{this, "_moregamecellParent"};
};

class MoregameCell : public View<MoregameCell> {
public:
    void Init(MoreGames game);
    void OnAppBtnClick() const;

private:
    void onAction(std::string_view id) override { id == "openApp" ? OnAppBtnClick() : Component::onAction(id); }

    Attached<IMGLoader> _img{this, "_img"};
    Label appName{this, "appName"};
    // Kept after Init because a later tap needs its address.
    MoreGames _game;
};

} // namespace zorvat
