/*
 * Stores the chat and emoji packs on offer, records the packs the player has and opens the store
 * or the shop.
 */
#include "hub/dispatch/routes.h"
#include "hub/gs.h"
#include "lobby/dashboard_ui.h"
#include "rewards/shop/shop_ui.h"
#include "rewards/store/store_ui.h"

namespace zorvat {

namespace {

// Builds one Record from each entry, in the server's order. The result replaces the caller's list,
// so an empty reply empties it.
template <class Record>
std::vector<Record> readPacks(const Json& data) {
    const std::span<const Json> entries = itemsOf(data);
    return std::vector<Record>(entries.begin(), entries.end());
}

void onChatPacks(const Message& message) {
    Log::info("obj.Count ::::::: {}", message.whole.size());
    GS::Inst->mychatPacks = readPacks<ChatMessage>(message.data);
    // Reading the click also clears it, so one click opens the store once. A "buyChat" reply
    // without a click only refreshes the packs.
    if (std::exchange(DashboardUI::Inst->storeClicked, false))
        create<StoreUI>(DashboardUI::Inst->node())->Init("");
}

void onOrderTaken(const Message&) {
    if (ShopUI::Inst)
        ShopUI::Inst->destroy();
    GS::ShowToastMsg("Successfully !", 2);
}

constexpr Route routes[] = {
    {"buyChat", onChatPacks},
    {"buyEmoji", [](const Message& message) { GS::Inst->myemojiPacks = readPacks<ChatEmoji>(message.data); }},
    {"selectedChatPack", [](const Message& message) { StoreUI::addChatPackId(message.data); }},
    {"selectedEmojiPack", [](const Message& message) { StoreUI::addEmojiPackId(message.data); }},
    {"shopList", [](const Message& message) { DashboardUI::Inst->openShop(member(message.data, "shopDetails")); }},
    {"buyShopItem", onOrderTaken},
};

} // namespace

Routes storeRoutes() { return routes; }

} // namespace zorvat
