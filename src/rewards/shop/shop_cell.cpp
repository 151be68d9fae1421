/*
 * Fills a product's page and turns its form into an order. Init copies the product into the
 * controls and builds the picture strip; the colour dropdown gets cleaned-up swatches, while the
 * order carries the colour as the product wrote it. Arrow clicks go to the strip, and the two
 * price buttons both end in order, which sends a request once the delivery fields are filled.
 */
#include "rewards/shop/shop_cell.h"

#include "hub/gs.h"

namespace zorvat {

namespace {

struct FormField {
    /// Both the field's name in the template and its key in the order.
    const char* name;
    const char* whenEmpty;
};

constexpr FormField deliveryFields[] = {
    {"full_name", "Please enter fullname!"},  {"country", "Please enter country!"},
    {"address", "Please enter address!"},     {"city", "Please enter city!"},
    {"state", "Please enter state!"},         {"postal_code", "Please enter postal code!"},
    {"telephone", "Please enter telephone!"},
};

constexpr std::string_view colorNames[] = {
    "aqua",   "black", "blue",      "brown", "cyan",    "darkblue", "fuchsia", "gray",
    "green",  "grey",  "lightblue", "lime",  "magenta", "maroon",   "navy",    "olive",
    "orange", "pink",  "purple",    "red",   "silver",  "teal",     "yellow",
};

} // namespace

shopDetail::shopDetail(const Json& entry)
    : _id(checkSTRINGParseAndGetValue(entry, "_id")),
      description(checkSTRINGParseAndGetValue(entry, "description")),
      chip_price(checkINTParseAndGetValue(entry, "chip_price")),
      rdp_price(checkINTParseAndGetValue(entry, "rdp_price")),
      image(textsOf(member(entry, "image"))),
      size(textsOf(member(entry, "size"))),
      colors(textsOf(member(entry, "colors"))) {}

void ShopCell::onCreate() {
    color.onChange([this](int) { onColorValueChange(); });
}

void ShopCell::Init(shopDetail detail) {
    product = std::move(detail);
    btnChipTxt.setText(fmt::format("${}\nCHIPS PRICE", product.chip_price));
    btnRdpTxt.setText(fmt::format("${}\nRDP PRICE", product.rdp_price));
    descriptionTxt.setText(product.description);
    size.setOptions(product.size);

    std::vector<std::string> swatches;
    // One swatch for each colour, in the same order, so the dropdown's index also finds the
    // original text in product.colors.
    std::ranges::transform(product.colors, std::back_inserter(swatches), getColoredSprite);
    color.setOptions(swatches);
    // Records the colour selected at the start, since the buyer may order without touching the
    // dropdown.
    onColorValueChange();
    InitItemImg();
}

void ShopCell::InitItemImg() {
    productParent->reset(static_cast<int>(product.image.size()));
    for (const std::string& url : product.image)
        create<ProductCell>(productParent->pages)->Init(url);
}

// Lowercases the text, then accepts a listed name or a # followed by hex digits. A lone # or a
// wrong number of digits falls through to white.
std::string ShopCell::getColoredSprite(std::string_view hashCode) {
    std::string text(hashCode);
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (std::ranges::count(colorNames, text) > 0)
        return text;
    if (text.starts_with('#') && text.find_first_not_of("0123456789abcdef", 1) == std::string::npos) {
        // #12ab has 4 digits and loses 4 / 4 = 1, leaving #12a; #1122aabb has 8 and loses 2,
        // leaving #1122aa.
        const std::size_t digits = text.size() - 1;
        if (digits == 3 || digits == 6)
            return text;
        // HTML puts the alpha last, and Qt would read it first. A swatch is opaque.
        if (digits == 4 || digits == 8)
            return text.substr(0, text.size() - digits / 4);
    }
    return "white";
}

void ShopCell::onColorValueChange() {
    // With no entry at that index, as for a product without colours, hashClrStr keeps its value.
    if (const std::string* chosen = entryAt(product.colors, color.index()))
        hashClrStr = *chosen;
}

void ShopCell::onAction(std::string_view id) {
    if (id == "next" || id == "prev")
        onScrollOptionClick(id);
    else
        onUIOptionClick(id);
}

void ShopCell::onScrollOptionClick(std::string_view str) {
    playClick();
    productParent->turn(str);
}

void ShopCell::onUIOptionClick(std::string_view str) {
    playClick();
    if (str == "chipsubmit" || str == "rdpsubmit")
        order(str == "chipsubmit");
    else if (str == "close")
        removePage();
    else
        Component::onAction(str);
}

void ShopCell::removePage() {
    // The shop keeps its page count and dots, so the other pages keep their places under them.
    Node::create("ClosedPage", node().parent()).stackBefore(node());
    destroy();
}

void ShopCell::order(bool withChips) const {
    Json request;
    // The fields are checked in the order of the table. The first empty one shows its own message
    // and ends the order, so the server gets no half-filled form.
    for (const auto& [name, whenEmpty] : deliveryFields) {
        const std::string text = form.find<InputField>(name).text();
        if (text.empty())
            return GS::ShowToastMsg(whenEmpty, 2);
        request[name] = text;
    }
    request["shop_id"] = product._id;
    request["price"] = withChips ? product.chip_price : product.rdp_price;
    request["price_type"] = withChips ? "chips" : "rdp";
    request["product_size"] = size.text();
    request["product_color"] = hashClrStr;
    GS::Inst->request("buyShopItem", std::move(request));
}

} // namespace zorvat
