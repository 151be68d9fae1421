/*
 * Lets the player choose a gift and send it to one seat or to all. A pressed cell reports to the
 * screen, which stores it and raises selectCell, and the listening cells redraw their marks. The
 * purchase is only a request here; the flight of the gift is played elsewhere, from the server's
 * data.
 */
#include "table/gifts/gift_screen.h"

#include "hub/gs.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr Seconds slideTime = 0.4s;

} // namespace

void GiftRend::Init(const GiftVo& data) {
    _data = data;
    GiftIcon.setSprite(data.ImgSprite);
    priceText.setText(NumberFormat::FormatNumber(data.price));
}

void GiftRend::onEnable() {
    // Held only while the cell is enabled; onDisable cancels it.
    selection = listen(GiftScreen::Inst->selectCell, [this](const GiftRend& cell) { SelectCell(cell); });
}

void GiftRend::OnBuy() {
    playClick();
    GiftScreen::Inst->onSelectCell(*this);
}

void GiftRend::SelectCell(const GiftRend& cell) {
    // Compared by address, so the same event marks the new choice and unmarks the old one.
    _isSelect = &cell == this;
    node().set("selected", _isSelect);
}

void GiftScreen::onStart() {
    for (const GiftVo& gift : GS::Inst->GiftVoList) {
        const Ref<GiftRend> cell = create<GiftRend>(container.content());
        cell->Init(gift);
        // The first gift becomes the default choice, so there is something to send without
        // choosing.
        if (!_selectedCell)
            cell->OnBuy();
    }
    // Hidden only after the cells are built; OpenScreen shows it again.
    CloseScreen();
}

void GiftScreen::onSelectCell(GiftRend& cell) {
    _selectedCell = &cell;
    selectCell(cell);
}

void GiftScreen::OpenScreen(int toSi) {
    _toSi = toSi;
    node().show();
    node().bringToFront();
    popUp.setInteractable(true);
    motion.slideIn(Side::Bottom, {.fade = slideTime, .panel = slideTime, .ease = Ease::OutBack, .delay = 0s});
}

void GiftScreen::OnUIBtnClick(std::string_view id) {
    playClick();
    if (id == "send")
        SendGift("one");
    else if (id == "all")
        SendGift("all");
    else if (id != "close")
        return Component::onAction(id);
    // Reached by "send", "all" and "close" alike, as an unknown id has returned above.
    onCloseScreen();
}

void GiftScreen::SendGift(std::string_view type) const {
    const Ref<SPlayer> sender = PlayUI::Inst->localSeat();
    if (!sender || !_selectedCell)
        return;
    const GiftVo& gift = _selectedCell->_data;
    GS::Inst->SocketHandler_OnSocketEmit(
        "buyGift",
        {{"type", type}, {"chips", gift.price}, {"gift_index", gift.id}, {"from", sender->_player.si}, {"to", _toSi}});
}

void GiftScreen::onCloseScreen() {
    // A double tap must not pay twice.
    popUp.setInteractable(false);
    motion.slideOut(Side::Bottom, [this] { CloseScreen(); },
                    {.fade = slideTime, .panel = slideTime, .ease = Ease::InBack});
}

} // namespace zorvat
