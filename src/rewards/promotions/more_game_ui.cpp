/*
 * Fills the list of games row by row while the popup opens, and opens a game's address when its
 * row is tapped.
 */
#include "rewards/promotions/more_game_ui.h"

#include "device/address_opener.h"
#include "hub/gs.h"

namespace zorvat {

namespace {

constexpr Seconds rowInterval = 0.2s;

} // namespace

void MoreGameUI::onCreate() {
    motion.popIn();
    start(addRows(GS::Inst->_moreGames));
}

// Takes its own copy of the list, since it is suspended between rows. Five rows appear over 0.8 s
// of real time.
Sequence MoreGameUI::addRows(std::vector<MoreGames> games) {
    for (const MoreGames& game : games) {
        create<MoregameCell>(_moregamecellParent.content())->Init(game);
        co_await delay(rowInterval, Time::Real);
    }
}

void MoreGameUI::OnMoreGameCloseClick() {
    playClick();
    motion.popOut([this] { CloseScreen(); });
}

void MoreGameUI::CloseScreen() {
    destroy();
    // Uses only the hub, as the screen has been destroyed.
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.moregames);
}

void MoregameCell::Init(MoreGames game) {
    _game = std::move(game);
    _img->LoadIMG(_game.AppIconUrl);
    appName.setText(_game.Appname);
}

void MoregameCell::OnAppBtnClick() const {
    playClick();
    AddressOpener::Inst->open(_game.AppUrl);
}

} // namespace zorvat
