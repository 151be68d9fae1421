/*
 * Plays the store, the shop, promotions, more games and offers through the whole game, with a fake
 * ad network and a fake address opener. A test feeds server messages in with `receive`, lets game
 * time pass with `step`, then reads the screen or the requests that went out. The fixture has
 * logged in before a test body runs, so each test but the plain swatch one begins in the lobby.
 * Time must be stepped after a message or tap before its lasting effect is checked.
 */
#include "hub/promotional_detail.h"
#include "lobby/dashboard_ui.h"
#include "platform/ads/ads_manager.h"
#include "rewards/promotions/more_game_ui.h"
#include "rewards/promotions/offer_ui.h"
#include "rewards/promotions/promotional_ui.h"
#include "rewards/shop/shop_cell.h"
#include "rewards/shop/shop_ui.h"
#include "rewards/store/store_ui.h"
#include "support/fake_device.h"
#include "support/game_test.h"

#include <QQuickItem>

namespace zorvat {
namespace {

class StoreTest : public GameTest {
protected:
    // The offer address is set before `logIn`, since the launch inside it hands `deployment` to
    // `createGame`.
    StoreTest() {
        deployment._offerCheckURL = "http://maker.test/services/checkoffer";
        logIn();
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        opener = fake<FakeAddressOpener>();
    }

    void openStore(const Json& chatPacks) {
        tap("store");
        receive("buyChat", chatPacks);
        step(0.5s);
    }

    // The message alone opens the shop or refills an open one. Id and description are the same
    // text, so "Product 1" identifies a page on screen and an order alike.
    void openShop(int products) {
        Json list = Json::array();
        for (int index = 0; index < products; ++index) {
            list.push_back("{'chip_price': 900, 'rdp_price': 9, 'size': ['S', 'M'], 'colors': ['#FF000080']}"_j);
            list.back()["_id"] = list.back()["description"] = fmt::format("Product {}", index);
        }
        receive("shopList", {{"shopDetails", list}});
        step(1s);
    }

    // A negative distance leads to the next page, a positive one to the page before. The step lets
    // the page come to rest.
    static void swipe(double distance) {
        Stage::onPointer(Stage::PointerPhase::Press, {});
        Stage::onPointer(Stage::PointerPhase::Release, {distance, 0});
        step(0.3s);
    }

    Ref<FakeAdNetwork> ads;
    Ref<FakeAddressOpener> opener;
};

TEST_F(StoreTest, APackCountsDownBecomesRenewableAndRestartsOnOneTick) {
    openStore("[{'_id': 'a', 'activated': true, 'expireIn': 5, 'enableTimeInSeconds': 3}]"_j);
    // With the 0.5 s from `openStore`, 2.5 s have passed: two ticks, 5 - 2 = 3. The pack becomes
    // renewable one tick later, at 2, below its `enableTimeInSeconds` of 3.
    step(2s);
    EXPECT_TRUE(sees("00:00:03"));
    EXPECT_FALSE(canTap("watchAd"));
    step(1s);
    EXPECT_TRUE(sees("It will Experied soon, Watch Ad Again"));
    EXPECT_TRUE(canTap("watchAd"));

    receive("selectedChatPack", "{'_id': 'a', 'expireIn': 86400}"_j);
    // Two ticks take 86400 to 86398, which is 23:59:58. An old countdown still running beside the
    // new one would have taken off more.
    step(2.5s);
    EXPECT_TRUE(sees("23:59:58"));
    EXPECT_FALSE(sees("Experied"));

    receive("selectedChatPack", "{'_id': 'a', 'expireIn': 0}"_j);
    step(1.5s);
    // Compared whole, because `sees("Watch Ad")` would also accept "Watch Ad Again".
    EXPECT_EQ(find("watchAd")->text, "Watch Ad");
}

TEST_F(StoreTest, OnlyPacksThatHaveACellAreShownAndOwnedOnesNeverCount) {
    receive("buyEmoji", "[{'_id': 'e', 'activated': true, 'isPurchased': true, 'expireIn': 9}]"_j);
    EXPECT_FALSE(StoreUI::Inst);
    openStore("[]"_j);
    EXPECT_TRUE(sees("There are no chat packs"));
    // No cell was built for this id, so the pack joins the player's list at index 1, behind 'e',
    // without showing in the store.
    receive("selectedEmojiPack", "{'_id': 'new', 'start': 12, 'end': 24, 'activated': true}"_j);
    tap("emoji", "StoreUI");
    step(2s);
    EXPECT_TRUE(sees("Owned"));
    EXPECT_FALSE(sees("Moods"));
    EXPECT_FALSE(find("watchAd"));
    EXPECT_EQ(gs().myemojiPacks.at(1).end, 24);
}

TEST_F(StoreTest, ARewardOutlivesTheStoreAndALostLink) {
    openStore("[{'_id': 'a'}]"_j);
    tap("watchAd");
    tap("close", "StoreUI");
    step(1s);
    ASSERT_FALSE(StoreUI::Inst);

    // Setting the field directly drops the link without signalling `closed`. The reward comes due
    // while nothing can be sent, and has to wait for the link.
    link->open = false;
    gs().onceTry = true;
    ads->finishVideo();
    step(3s);
    EXPECT_TRUE(sent("selectedChatPack").empty());
    link->open = true;
    gs().onceTry = false;
    step(3s);
    // Exactly one request: the waiting reward is neither lost nor sent twice.
    EXPECT_EQ(sent("selectedChatPack"), std::vector<Json>(1, "{'chatPackId': 'a'}"_j));

    receive("selectedChatPack", "{'_id': 'a', 'expireIn': 60}"_j);
    EXPECT_TRUE(gs().mychatPacks.at(0).isActivated);
}

TEST_F(StoreTest, TheShopPagesWithinItsCatalogueWhateverItsSize) {
    openShop(3);
    // A swipe of 200 is still too short to turn the page; 201 is enough. Three such swipes over
    // three products stop at the last one, index 2.
    swipe(-200);
    EXPECT_TRUE(sees("Product 0"));
    for (int count = 0; count < 3; ++count)
        swipe(-201);
    EXPECT_TRUE(sees("Product 2"));
    swipe(201);
    EXPECT_TRUE(sees("Product 1"));
    EXPECT_FALSE(sees("Product 2"));

    openShop(1);
    swipe(-300);
    EXPECT_TRUE(sees("Product 0"));
    openShop(0);
    swipe(-300);
    EXPECT_TRUE(sees("The shelves are empty"));
    tap("close", "ShopUI");
    EXPECT_FALSE(ShopUI::Inst);
}

TEST_F(StoreTest, APageClosesByItsOwnButtonAndLeavesItsPlaceAndTheDots) {
    openShop(3);
    swipe(-201);
    const QQuickItem& strip = *ShopUI::Inst->node().item()->findChild<QQuickItem*>("shopParent");
    // "ShopCell" narrows the search to the page's own button; "ShopUI" would name the one that
    // closes the whole shop.
    tap("close", "ShopCell");
    step(0.5s);
    ASSERT_TRUE(ShopUI::Inst);
    EXPECT_EQ(strip.property("count").toInt(), 3);
    EXPECT_EQ(strip.property("page").toInt(), 1);
    // The closed page's place stays empty, and its neighbours stay under their dots.
    for (const char* product : {"Product 0", "Product 1", "Product 2"})
        EXPECT_FALSE(sees(product)) << product;
    EXPECT_TRUE(sees("This product is closed."));
    swipe(-201);
    EXPECT_TRUE(sees("Product 2"));
    EXPECT_FALSE(sees("Product 0"));
    swipe(201);
    swipe(201);
    EXPECT_TRUE(sees("Product 0"));
    EXPECT_FALSE(sees("Product 2"));
}

TEST_F(StoreTest, AnOrderCarriesTheDeliveryFieldsAsTyped) {
    openShop(1);
    // Long enough to show that neither the field nor the request cuts the address short.
    const std::string address(300, 'a');
    for (const char* field : {"full_name", "country", "city", "state", "postal_code", "telephone"})
        typeInto(field, "x");
    typeInto("address", address);
    tap("chipsubmit");
    EXPECT_EQ(lastSent("buyShopItem").value("address", ""), address);
    EXPECT_EQ(lastSent("buyShopItem").value("price_type", ""), "chips");
}

TEST_F(StoreTest, AnOrderNeedsEveryFieldCarriesTheChosenPriceAndSurvivesARefusal) {
    openShop(1);
    // A single space counts as filled in. City is left out, so it is the one field the refusal
    // names.
    for (const char* field : {"full_name", "country", "address", "state", "postal_code", "telephone"})
        typeInto(field, " ");
    tap("rdpsubmit");
    step(0.5s);
    EXPECT_TRUE(sees("Please enter city!"));
    EXPECT_TRUE(sent("buyShopItem").empty());

    typeInto("city", "Pune");
    tap("rdpsubmit");
    // Key order counts in this comparison. Size and colour were not chosen, so the first of each
    // list is sent, and the colour keeps the alpha digits that its swatch drops.
    EXPECT_EQ(lastSent("buyShopItem"),
              "{'full_name': ' ', 'country': ' ', 'address': ' ', 'city': 'Pune', 'state': ' ', 'postal_code': ' ',"
              "'telephone': ' ', 'shop_id': 'Product 0', 'price': 9, 'price_type': 'rdp', 'product_size': 'S',"
              "'product_color': '#FF000080'}"_j);
    receiveError("buyShopItem", "Not enough chips");
    ASSERT_TRUE(ShopUI::Inst);
    EXPECT_EQ(find("city")->text, "Pune");
    receive("buyShopItem");
    EXPECT_FALSE(ShopUI::Inst);
}

TEST(ShopSwatchTest, ReadsHtmlColours) {
    // Alpha digits are cut off (8 digits to 6, 4 to 3) and letters become lower case. A wrong
    // length or a digit that is not hexadecimal gives white.
    const std::pair<const char*, const char*> cases[] = {
        {"#FF000080", "#ff0000"}, {"#f008", "#f00"}, {"Navy", "navy"}, {"#12", "white"}, {"#gggggg", "white"}};
    for (const auto& [html, swatch] : cases)
        EXPECT_EQ(ShopCell::getColoredSprite(html), swatch);
}

TEST_F(StoreTest, APromotionNeedsBothPicturesAndShowsOncePerRun) {
    const auto promotion = gs().promotionalDetail = std::make_shared<PromotionalDetail>();
    const auto showsInLobby = [] {
        GS::OpenScreenUI("Dashboard");
        step(1s);
        return static_cast<bool>(PromotionalUI::Inst);
    };
    // The game shares this object, so later changes to it count at the next visit to the lobby.
    // The refusals are tried first, because one showing uses up the run.
    promotion->redirectUrl = "https://games.test/kites";
    promotion->prob = 100;
    promotion->_promMainTex = gs().gameIcon;
    EXPECT_FALSE(showsInLobby());
    promotion->_closeTex = gs().gameIcon;
    promotion->prob = 0;
    EXPECT_FALSE(showsInLobby());
    promotion->prob = 100;
    ASSERT_TRUE(showsInLobby());

    tap("redirect");
    EXPECT_THAT(opener->opened, testing::ElementsAre(promotion->redirectUrl));
    tap("close", "PromotionalUI");
    step(1s);
    EXPECT_FALSE(showsInLobby());
}

TEST_F(StoreTest, MoreGamesAppearOneByOneAndOpenTheirLinks) {
    gs().MoreGameDataSplit(
        "{'data': [{'name': 'Kites'}, {'name': 'Owls'}, {'name': 'Comets', 'link': 'https://c.test/'}]}"_j);
    tap("moreGames");
    step(0.3s);
    EXPECT_TRUE(sees("Owls"));
    EXPECT_FALSE(sees("Comets"));
    step(1s);
    // Of several matches `tap` takes the last one listed, here the row of Comets with its link.
    tap("openApp");
    EXPECT_THAT(opener->opened, testing::ElementsAre("https://c.test/"));
    tap("close", "MoreGameUI");
    step(1s);
    EXPECT_FALSE(MoreGameUI::Inst);
}

TEST_F(StoreTest, HeldGameTimeHoldsNeitherTheRowsNorTheClosings) {
    gs().MoreGameDataSplit(
        "{'data': [{'name': 'Kites'}, {'name': 'Owls'}, {'name': 'Comets'}, {'name': 'Herons'}, {'name': 'Larks'}]}"_j);
    tap("moreGames");
    step(0.5s);
    Clock::setScale(0);
    // 0.75 s after the tap four of five rows stand, although the game clock stood still for the
    // last 0.25 s. The rows therefore follow real time.
    step(0.25s);
    EXPECT_EQ(MoreGameUI::Inst->node().find<ScrollView>("_moregamecellParent").content().children().size(), 4u);

    gs().promotionalDetail = std::make_shared<PromotionalDetail>();
    create<PromotionalUI>(DashboardUI::Inst->node())->HideAnimation();
    create<OfferUI>(DashboardUI::Inst->node())->HideAnimation();
    // Both screens are still there 0.4 s after `HideAnimation` and gone by 0.6 s, with the game
    // clock still held.
    step(0.4s);
    EXPECT_TRUE(PromotionalUI::Inst && OfferUI::Inst);
    step(0.2s);
    EXPECT_FALSE(PromotionalUI::Inst || OfferUI::Inst);
}

TEST_F(StoreTest, AnExpiredOfferSaysSo) {
    create<OfferUI>(DashboardUI::Inst->node())->_detail.offer_id = "spring";
    step(1s);
    tap("offer");
    // Just the start of the body is compared, as the token's value does not matter here.
    EXPECT_THAT(http->requestsTo("checkoffer").at(0).body, testing::StartsWith(R"({"offer_id":"spring","token":)"));
    http->answer("checkoffer", {.body = R"({"data": {"expired": true}})"});
    step(1s);
    EXPECT_TRUE(sees("Offer expired! Please try after some times."));
    OfferUI::Inst->HideAnimation();
    step(1s);
    EXPECT_FALSE(OfferUI::Inst);
}

} // namespace
} // namespace zorvat
