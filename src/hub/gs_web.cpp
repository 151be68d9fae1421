/*
 * Talks to the web services beside the game's socket: other games, promotions, feedback, the card
 * back and the addresses of pages. A request is skipped when its address in deployment is empty.
 * Answers pass through readAnswer, which turns bad text into null, and then through a reader that
 * fills _moreGames, _promotioalDetails or _feedback. The screens draw on those lists later, so a
 * failed request leaves them as they were.
 */
#include "device/address_opener.h"
#include "hub/gs.h"
#include "hub/product.h"
#include "hub/promotional_detail.h"
#include "lobby/dashboard_ui.h"
#include "lobby/pages/web_view_ui.h"
#include "lobby/settings/feedback_ui.h"
#include "net/http.h"
#include "net/socket_handler.h"
#include "rewards/promotions/more_game_ui.h"
#include "rewards/promotions/promotional_ui.h"

namespace zorvat {

namespace {

// Sent as the device type, both in request bodies and in page addresses.
constexpr int androidPlatform = 11;
constexpr const char* organization = "kq";
constexpr const char* feedbackPath = "/feedback-zorvat-multiplayer";
constexpr std::string_view promotionsMarket = "promotional";
// Used for a promotion whose entry names no probability.
constexpr int usualPromotionChance = 50;

/// Null, with a warning, when the text is no JSON.
Json readAnswer(std::string_view text) {
    std::optional<Json> answer = parseJson(text);
    if (!answer)
        Log::warning("A web service's answer is not JSON");
    // Null lets the callers reject bad text with the same check that rejects a wrong shape.
    return std::move(answer).value_or(Json());
}

// The type is tested first, so "error" is looked up only in an object.
bool isGoodAnswer(const Json& answer) { return answer.is_object() && !checkBOOLParseAndGetValue(answer, "error"); }

// Removes every backslash, for addresses whose slashes arrive escaped twice: a\/b becomes a/b.
std::string addressIn(const Json& entry, std::string_view key) {
    return replaceAll(checkSTRINGParseAndGetValue(entry, key), "\\", "");
}

// Takes what follows the only equals sign: "details?id=abc" gives "abc". With no such sign, or
// with a second parameter that brings another, the result is empty.
std::string bundleNameIn(std::string_view storeLink) {
    const std::vector<std::string> pieces = split(storeLink, '=');
    return pieces.size() == 2 ? pieces.back() : "";
}

MoreGames readGame(const Json& entry) {
    const std::string link = addressIn(entry, "link");
    return {.keyword = checkSTRINGParseAndGetValue(entry, "keyword"),
            .Appname = checkSTRINGParseAndGetValue(entry, "name"),
            .AppIconUrl = addressIn(entry, "icon"),
            .AppUrl = link,
            .bundleName = bundleNameIn(link)};
}

PromotionalDetail readPromotion(const Json& entry) {
    PromotionalDetail promotion;
    promotion.background_image = checkSTRINGParseAndGetValue(entry, "background_image");
    promotion.close_button = checkSTRINGParseAndGetValue(entry, "close_image");
    promotion.prom_id = checkSTRINGParseAndGetValue(entry, "_id");
    promotion.redirectUrl = checkSTRINGParseAndGetValue(entry, "link");
    promotion.prob = checkINTParseAndGetValue(entry, "probabilities", usualPromotionChance);
    promotion.bundleName = bundleNameIn(promotion.redirectUrl);
    return promotion;
}

// Empty when no host is configured; the caller passes the result on to the web view as it is.
std::string moreGamesPage(const Deployment& deployment) {
    if (deployment.pagesHost.empty())
        return {};
    return fmt::format("{}/PreMoreGames?keyword={}&device_type={}&organization={}&token={}", deployment.pagesHost,
                       deployment.game_keyword, androidPlatform, organization, deployment.token);
}

// The "me" field is compared as text, so only the exact word "true" sets the flag.
Feedbacks readFeedback(const Json& entry) {
    return {.message = checkSTRINGParseAndGetValue(entry, "message"),
            .cd = checkSTRINGParseAndGetValue(entry, "cd"),
            .me = checkSTRINGParseAndGetValue(entry, "me") == "true"};
}

} // namespace

// The address is taken by value because a coroutine's reference parameter could dangle once the
// fetch suspends it.
Sequence GS::DownloadDeckCard(std::string url) {
    const HttpResponse response =
        co_await Http::fetch(HttpRequest::getPicture(SocketHandler::Inst->getBaseUrl() + getStringifyURl(url)));
    // On failure the present card back stays, both in memory and on disk.
    if (!response.ok()) {
        Log::warning("The card back did not load: {}", response.error);
        co_return;
    }
    // The picture and its file change together, so that both hold the same card back.
    defaultDeckCard = response.picture;
    Files::write(tempDeckCardPath, defaultDeckCard.png());
}

// Called from onCreate; if the device is offline then, the list simply stays empty, and
// OpenMoreGames copes with that.
void GS::GetMoreGamesFromServer() {
    if (deployment.moreGameServerURL.empty() || !internetAvail())
        return;
    const Json body{{"keyword", deployment.game_keyword},
                    {"device_type", getDeviceDet()},
                    {"organization", organization},
                    {"token", deployment.token}};
    Http::Inst->send(*this, HttpRequest::postJson(deployment.moreGameServerURL, body),
                     [this](const HttpResponse& response) {
                         if (response.ok())
                             MoreGameDataSplit(readAnswer(response.body));
                     });
}

void GS::MoreGameDataSplit(const Json& data) {
    if (!isGoodAnswer(data))
        return;
    // A missing or zero value does not overwrite the one stored earlier.
    if (const int dxProb = checkINTParseAndGetValue(data, "dxProb"); dxProb > 0)
        Settings::set("dxProb", dxProb);
    // Cleared only after the answer has passed the check, so a bad answer keeps the old list and a
    // good one replaces it.
    _moreGames.clear();
    for (const Json& entry : itemsOf(member(data, "data")))
        _moreGames.push_back(readGame(entry));
}

// Two or more games open the list and none opens the web page. A single game, or none while
// offline, leads to the developer's store page.
void GS::OpenMoreGames(const Node& parent) const {
    if (_moreGames.size() > 1)
        create<MoreGameUI>(parent);
    else if (_moreGames.empty() && internetAvail())
        create<WebViewUI>(parent)->init("More Games", moreGamesPage(deployment));
    else
        AddressOpener::Inst->open(getSTORELink());
}

// Reports the tap and ignores the reply; opening the game is not done here.
void GS::MoreGameClick(const MoreGames& game) {
    if (deployment.moreGameClickServerURL.empty())
        return;
    const Json body{{"keyword", game.keyword},
                    {"gameName", deployment.game_keyword},
                    {"device_type", getDeviceDet()},
                    {"organization", organization},
                    {"token", deployment.token}};
    Http::Inst->send(*this, HttpRequest::postJson(deployment.moreGameClickServerURL, body), [](const HttpResponse&) {});
}

void GS::GetPromotionalFromServer() {
    if (deployment.promotionalOfferURL.empty() || !internetAvail())
        return;
    // Form fields are text, hence the conversion of the device type, which goes as a number in the
    // JSON requests.
    const HttpRequest::Fields form{{"keyword", deployment.game_keyword},
                                   {"device_type", std::to_string(getDeviceDet())},
                                   {"organization", organization},
                                   {"token", deployment.token},
                                   {"method", "post"}};
    // The service may wrap its JSON in pre tags, which would make the parse fail, so they are cut
    // out first.
    Http::Inst->send(*this, HttpRequest::postForm(deployment.promotionalOfferURL, form),
                     [this](const HttpResponse& response) {
                         if (response.ok())
                             OnDataSplit(readAnswer(replaceAll(replaceAll(response.body, "<pre>", ""), "</pre>", "")),
                                         promotionsMarket);
                     });
}

void GS::OnDataSplit(const Json& data, std::string_view marketType) {
    if (!isGoodAnswer(data) || marketType != promotionsMarket)
        return;
    // Entries are added behind those already held, and promotionalDetail ends up as the last one
    // of the answer.
    for (const Json& entry : itemsOf(member(data, "data"))) {
        promotionalDetail = std::make_shared<PromotionalDetail>(readPromotion(entry));
        // The list shares ownership, so a record outlives the next turn of the loop, when
        // promotionalDetail moves on while its images may still be loading.
        _promotioalDetails.push_back(promotionalDetail);
        start(promotionalDetail->promotionalImageSet());
    }
}

void GS::OpenPromotional() {
    const int pick = CommonFunc::getRandomInt(0, static_cast<int>(_promotioalDetails.size()));
    // When there is no entry at the drawn position, as with an empty list, the current promotion
    // is kept and no screen opens.
    if (const auto* promotion = entryAt(_promotioalDetails, pick)) {
        promotionalDetail = *promotion;
        create<PromotionalUI>(DashboardUI::Inst->node());
    }
}

// Posts the form and adds the service's answer to _feedback. With no address, a failed request or
// an answer that is not an object, nothing is added and the feedback screen is not told.
Sequence GS::DataFeedbackSendToServer(std::string /*action*/, Json form) {
    if (deployment.apiURL.empty())
        co_return;
    const HttpResponse response = co_await Http::fetch(HttpRequest::postJson(deployment.apiURL + feedbackPath, form));
    Log::info("Feedback: {}", response.ok() ? "Success" : response.error);
    if (!response.ok())
        co_return;
    const Json answer = readAnswer(response.body);
    if (!answer.is_object())
        co_return;
    _feedback.push_back(readFeedback(answer));
    // Checked after the wait, since the player may have closed the screen while the request was
    // running.
    if (FeedbackUI::Inst)
        FeedbackUI::Inst->showSent(_feedback.back());
}

// Asks for the records of the current player, whose _id ends the address, so the login must have
// filled _myDetail.
Sequence GS::getSupportAdvanceWWWRequest() {
    if (deployment.apiURL.empty())
        co_return;
    const HttpResponse response =
        co_await Http::fetch(HttpRequest::get(deployment.apiURL + feedbackPath + "/" + _myDetail._id));
    if (response.ok())
        FeedbackDataSplit(readAnswer(response.body));
    else
        Log::warning("Choose Server Error {}", response.error);
}

void GS::FeedbackDataSplit(const Json& data) {
    // Taking the front of an empty value is not allowed, and the null that readAnswer gives for
    // bad text counts as empty.
    if (data.empty())
        return;
    // The records are those of the answer's first element; later elements are not read.
    for (const Json& entry : itemsOf(member(data.front(), "records")))
        _feedback.push_back(readFeedback(entry));
}

// With the keyword "abc" the address ends in /rules/abc?det=11. Without a host it is empty.
std::string GS::getGameRuleUrl() const {
    if (deployment.rulesHost.empty())
        return {};
    return fmt::format("{}/rules/{}?det={}", deployment.rulesHost, deployment.game_keyword, getDeviceDet());
}

// The identifier is joined on with no separator, so storeDetailsURL must already end where it
// belongs.
std::string GS::getShareRateUrl() const {
    return deployment.storeDetailsURL.empty() ? "" : deployment.storeDetailsURL + Product::identifier;
}

std::string GS::getSTORELink() const { return deployment.developerPageURL; }

int GS::getDeviceDet() { return androidPlatform; }

// Needs no deployment address: the opener's own prefix for store pages is used.
void GS::DirectRateApp() {
    AddressOpener::Inst->open(std::string(AddressOpener::storeAppDetails) + Product::identifier);
}

} // namespace zorvat
