/*
 * Runs creating and joining in one popup by sliding panels between two reference positions. The
 * hub's private flag picks the first panel: the menu when on, the create form when off. slideIn
 * sends the shown panel away before it brings the next, and shownPanel remembers which one that
 * is. Joining and playing send their request and then close, which destroys the popup after the
 * fade.
 */
#include "lobby/tables/private_ui.h"

#include "hub/gs.h"
#include "lobby/tables/join_table.h"
#include "lobby/tables/table_options.h"

namespace zorvat {

namespace {

constexpr Seconds slideTime = 0.4s;
constexpr int defaultSelection = 0;

} // namespace

void PrivateUI::onCreate() {
    const bool isPrivate = GS::Inst->isPrivate;
    privateTitle.setActive(isPrivate);
    SelectTitle.setActive(!isPrivate);
    selectSeats(defaultSelection);

    _BG.setAlpha(0);
    _BG.tween().fade(1).over(slideTime);
    // Every panel starts at the lower reference, so that the first slideIn has a way to travel.
    for (const Node& panel : {privateMain, privateObj, joinObj})
        panel.setPosition(bottomRef.position());
    slideIn(isPrivate ? privateMain : privateObj);
}

void PrivateUI::onAction(std::string_view id) {
    if (const auto index = parseDigits(id))
        selectSeats(*index);
    else
        OnUiClick(id);
}

void PrivateUI::OnUiClick(std::string_view id) {
    playClick();
    if (id == "create") {
        GS::Inst->_tableInfo._varient = Varient::normal;
        slideIn(privateObj);
    } else if (id == "join") {
        // Clears a code left from an earlier visit to this panel.
        joinCodeField.setText("");
        slideIn(joinObj);
    } else if (id == "jointable") {
        join();
    } else if (id == "playnow") {
        playNow();
    } else if (id == "close" || id == "privateclose" || id == "joinclose") {
        close();
    } else {
        Component::onAction(id);
    }
}

void PrivateUI::selectSeats(int index) {
    // Index 1 gives 4 seats. An index without a toggle makes at() throw.
    seats = fewestSeats + index;
    playersCheckObjs.at(static_cast<std::size_t>(index)).setOn(true);
}

void PrivateUI::slideIn(const Node& panel) {
    // Has to run before shownPanel changes, or it would send the new panel away instead of the
    // old.
    slideOut();
    shownPanel = panel;
    panel.bringToFront();
    panel.tween().move(topRef.position()).over(slideTime).ease(Ease::OutBack);
}

void PrivateUI::slideOut() {
    // On the first call shownPanel is still an empty Node, so nothing moves.
    if (shownPanel)
        shownPanel.tween().move(bottomRef.position()).over(slideTime).ease(Ease::InBack);
}

void PrivateUI::join() {
    if (joinCodeField.text().empty())
        return;
    JoinTable::onJoinTable(joinCodeField.text());
    close();
}

void PrivateUI::playNow() {
    // Read once, so that the event, the request name and "_ip" agree. With the flag off the same
    // form asks for a public table.
    const bool isPrivate = GS::Inst->isPrivate;
    GS::CustomeEvents(isPrivate ? "CreatePrivateTable" : "PlayNow");
    GS::Inst->request(isPrivate ? "createPrivateTable" : "selectTableAndJoin", {{"bv", bet->wager()},
                                                                                {"ms", seats},
                                                                                {"_ip", isPrivate ? 1 : 0},
                                                                                {"gameType", normalGameType},
                                                                                {"isQuick", 0}});
    close();
}

void PrivateUI::close() {
    // Blocks further presses during the 0.4 s in which the popup still exists.
    _BG.setInteractable(false);
    shownPanel.setInteractable(false);
    slideOut();
    // Lasts as long as the panel's slide, so destroy() does not cut the movement short.
    _BG.tween().fade(0).over(slideTime).then([this] { destroy(); });
}

} // namespace zorvat
