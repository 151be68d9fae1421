#pragma once

#include "hub/img_loader.h"
#include "hub/json.h"
#include "rewards/shop/pager.h"

namespace zorvat {

/// One product of the goods shop.
struct shopDetail {
    shopDetail() = default;
    explicit shopDetail(const Json& entry);

    std::string _id;
    std::string description;
    int chip_price = 0;
    int rdp_price = 0;
    std::vector<std::string> image;
    std::vector<std::string> size;
    /// As HTML writes them.
    std::vector<std::string> colors;
};

/// A product's page: its pictures, its choices and the delivery form.
class ShopCell : public View<ShopCell> {
public:
    void Init(shopDetail detail);
    void onScrollOptionClick(std::string_view str);
    void onUIOptionClick(std::string_view str);

    /// The swatch for an HTML colour, as the colour dropdown takes it; white for an unreadable one.
    static std::string getColoredSprite(std::string_view hashCode);

    /// It takes this page away, and comes once the shop's panel rests.
    const Node& closeButton() const { return closeBtn; }

private:
    void onCreate() override;
    void onAction(std::string_view id) override;
    void InitItemImg();
    void onColorValueChange();
    void order(bool withChips) const;
    void removePage();

    Label descriptionTxt{this, "descriptionTxt"};
    Button btnChipTxt{this, "btnChipTxt"};
    Button btnRdpTxt{this, "btnRdpTxt"};
    Dropdown size{this, "size"};
    Dropdown color{this, "color"};
    Node form{this, "form"};
    Node closeBtn{this, "closeBtn"};
    Attached<Pager> productParent{this, "productParent"};
    shopDetail product;
    /// Empty for a product without colours.
    std::string hashClrStr;
};

/// One picture of a product.
class ProductCell : public View<ProductCell> {
public:
    void Init(std::string img) { itemImg->LoadDirectImage(std::move(img)); }

private:
    Attached<IMGLoader> itemImg{this, "itemImg"};
};

} // namespace zorvat
