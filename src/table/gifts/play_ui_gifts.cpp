/*
 * Plays a gift that the server announces: a copy of its picture flies from the sender's seat to
 * each receiver's gift image, which then shows it.
 */
#include "hub/gs.h"
#include "table/play_ui.h"
#include "table/s_player.h"

namespace zorvat {

namespace {

constexpr Seconds flightTime = 0.4s;
constexpr Seconds flyerLife = 0.5s;

} // namespace

void PlayUI::SendGift(const Json& data) {
    const GiftVo* gift = entryAt(GS::Inst->GiftVoList, checkINTParseAndGetValue(data, "gift"));
    const Ref<SPlayer> sender = seatAt(checkINTParseAndGetValue(data, "from"));
    if (!gift || !sender)
        return;

    // Anything other than "one" goes to every seat, the sender's own included.
    const bool toAll = checkSTRINGParseAndGetValue(data, "type") != "one";
    for (const auto& seat : playersData) {
        if (toAll || seat->_player.si == checkINTParseAndGetValue(data, "to"))
            flyGift(gift->ImgSprite, *sender, seat->GiftImage);
    }
}

void PlayUI::flyGift(const Sprite& gift, const SPlayer& sender, const Picture& target) {
    const Node flyer = Node::create("FlyingGift", _playerParent);
    flyer.find<Picture>("gift").setSprite(gift);
    flyer.setWorldPosition(sender.node().worldPosition());
    // Takes away an earlier gift until the new one lands.
    target.hide();
    flyer.tween().moveWorld(target.worldPosition()).over(flightTime);
    // Timed calls run in order even within one long frame, where the end of a tween may come after them.
    tableTasks.after(flightTime, [gift, target] { OnGiftAnimCompleted(gift, target); });
    // The flyer goes 0.1 s after the landing at 0.4 s, by which time the seat's own picture is
    // showing, so there is no gap between them.
    tableTasks.after(flyerLife, [flyer] { flyer.destroy(); });
}

void PlayUI::OnGiftAnimCompleted(const Sprite& gift, const Picture& target) {
    target.setSprite(gift);
    target.set("received", true);
    target.show();
}

} // namespace zorvat
