/*
 * Opens a popup and, once its opening time has passed, loads a web page or a copied asset page
 * into a browser view. The browser's events then decide whether the spinner, the failure notice or
 * neither shows. Closing runs the popup's motion first, and CloseScreen() destroys the screen when
 * that calls back.
 */
#include "lobby/pages/web_view_ui.h"

#include "hub/gs.h"
#include "lobby/pages/page_address.h"

namespace zorvat {

namespace {

constexpr Seconds openingTime = 0.2s;
constexpr Seconds closingTime = 0.4s;

} // namespace

void WebViewUI::openRules(const Node& parent) {
    create<WebViewUI>(parent)->init("Game Rules", GS::Inst->getGameRuleUrl());
}

void WebViewUI::onCreate() {
    failure.hide();
    Stage::claimBackKey(*this, [this] {
        // A back press counts only at full scale, so it is ignored while the popup's scale is
        // anything but 1.
        if (Popup.scale().x == 1)
            closeWebView();
    });
}

void WebViewUI::init(std::string_view lbl, const std::string& url) {
    Log::info("WEB URL >> {}", withoutToken(url));
    Titletext.setText(lbl);
    motion.popIn({.fade = openingTime, .panel = openingTime, .ease = Ease::OutCubic});
    start(ShowWeb(url));
}

// The address is taken by value because the coroutine outlives the call that started it, and with
// it the caller's string.
Sequence WebViewUI::ShowWeb(std::string url) {
    // Starting the browser holds the frame up, which would break the opening motion.
    co_await delay(openingTime);
    webView = WebViews::Inst->open(frame);
    // The listeners come before load(), so that no event of the page's loading is missed.
    watch(*webView);
    webView->evaluate("document.body.style.background = 'white';");

    const auto address = url.starts_with("http") ? url : unpackAssetPage(url, Files::assets(), Files::data());
    if (address)
        webView->load(replaceAll(*address, " ", "%20"));
    else
        showFailure("there is no such page");
}

void WebViewUI::watch(WebView& view) {
    listen(view.onMessage, [](const std::string& message) { Log::info("CallFromJS[{}]", message); });
    listen(view.onError, [this](const std::string& reason) { showFailure(reason); });
    listen(view.onStarted, [](const std::string& address) { Log::info("CallOnStarted[{}]", withoutToken(address)); });
    // A finished load takes back a failure shown earlier, so the later of the two events decides
    // what is seen.
    listen(view.onLoaded, [this](const std::string& address) {
        Log::info("CallOnLoaded[{}]", withoutToken(address));
        spinner.hide();
        failure.hide();
        webView->evaluate("window.Zorvat.call('ua=' + navigator.userAgent);");
    });
}

void WebViewUI::showFailure(std::string_view reason) const {
    Log::info("CallOnError[{}]", reason);
    spinner.hide();
    failure.show();
}

void WebViewUI::closeWebView() {
    playClick();
    motion.popOut([this] { CloseScreen(); }, {.fade = closingTime, .panel = closingTime, .end = PopupTiming::WithFade});
}

void WebViewUI::CloseScreen() {
    destroy();
    GS::Inst->showAd(GS::Inst->_myDetail.adsPanel.rules);
}

// Only top and right are turned round. On a canvas of 1280 by 720, the edges left 100, top 600,
// right 1180 and bottom 50 give the margins 100, 120, 100 and 50.
WebViewUI::Margins WebViewUI::ScreenPointsToMargins(int left, int top, int right, int bottom) {
    const Vec2 screen = Stage::canvas().size();
    return {left, static_cast<int>(screen.y) - top, static_cast<int>(screen.x) - right, bottom};
}

// The casts drop fractions, so 600.9 counts as 600.
WebViewUI::Margins WebViewUI::ScreenPointsToMargins(Vec2 topLeft, Vec2 bottomRight) {
    return ScreenPointsToMargins(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                                 static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y));
}

} // namespace zorvat
