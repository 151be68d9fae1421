#pragma once

#include "device/web_view.h"
#include "engine/engine.h"

namespace zorvat {

/// A web page under a title bar.
class WebViewUI : public Screen<WebViewUI> {
public:
    struct Margins {
        int left;
        int top;
        int right;
        int bottom;

        friend bool operator==(const Margins&, const Margins&) = default;
    };

    static void openRules(const Node& parent);

    /// `url` is an address beginning with "http", or else the name of a page among the assets.
    void init(std::string_view lbl, const std::string& url);
    void closeWebView();

    /// The margins around a rectangle that is measured from the screen's lower left corner.
    static Margins ScreenPointsToMargins(int left, int top, int right, int bottom);
    static Margins ScreenPointsToMargins(Vec2 topLeft, Vec2 bottomRight);

private:
    void onCreate() override;
    void onAction(std::string_view id) override { id == "close" ? closeWebView() : Component::onAction(id); }

    Sequence ShowWeb(std::string url);
    void watch(WebView& view);
    void showFailure(std::string_view reason) const;
    void CloseScreen();

    Label Titletext{this, "Titletext"};
    Group webViewRuleUI{this, "webViewRuleUI"};
    Node Popup{this, "Popup"};
    Node frame{this, "frame"};
    Node spinner{this, "spinner"};
    Node failure{this, "failure"};
    PopupMotion motion{webViewRuleUI, Popup};
    Ref<WebView> webView;
};

} // namespace zorvat
