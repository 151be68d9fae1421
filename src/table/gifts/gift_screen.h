#pragma once

#include "engine/engine.h"
#include "hub/records.h"

namespace zorvat {

/// One gift of the picker.
class GiftRend : public View<GiftRend> {
public:
    void Init(const GiftVo& data);
    void OnBuy();
    void SelectCell(const GiftRend& cell);
    bool isSelect() const { return _isSelect; }

    GiftVo _data;

private:
    void onEnable() override;
    void onDisable() override { selection.cancel(); }
    void onAction(std::string_view id) override { id == "chooseGift" ? OnBuy() : Component::onAction(id); }

    Picture GiftIcon{this, "GiftIcon"};
    Label priceText{this, "priceText"};
    bool _isSelect = false;
    Task selection;
};

/// The gift picker. It lives as long as the table screen, and so does the choice made in it.
class GiftScreen : public Screen<GiftScreen> {
public:
    void OpenScreen(int toSi);
    void OnUIBtnClick(std::string_view id);
    /// `type` is "one" or "all". A player without a seat has nowhere to send from.
    void SendGift(std::string_view type) const;
    void ResetScroller() const { container.scrollToStart(); }
    void onSelectCell(GiftRend& cell);
    void CloseScreen() const { node().hide(); }

    Event<const GiftRend&> selectCell;

private:
    void onStart() override;
    void onAction(std::string_view id) override { OnUIBtnClick(id); }
    void onCloseScreen();

    Group _blurBG{this, "_blurBG"};
    Node popUp{this, "popUp"};
    ScrollView container{this, "container"};
    PopupMotion motion{_blurBG, popUp};
    Ref<GiftRend> _selectedCell;
    int _toSi = 0;
};

} // namespace zorvat
