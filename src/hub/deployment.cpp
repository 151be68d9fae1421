/*
 * Builds a Deployment from a JSON file and refuses it when a value has the wrong type or the parts
 * do not fit together. `load` reads the file and passes its text to `parse`, where `readAll` looks
 * each key up in a table and the `read` overload for the field's type checks and stores the value.
 * The server and encryption checks run only after that, since they compare several fields. A fault
 * travels as std::invalid_argument until `load` turns it into a std::runtime_error that names the
 * file.
 */
#include "hub/deployment.h"

#include "engine/core/log.h"
#include "engine/core/qt_text.h"
#include "engine/core/storage.h"
#include "hub/json.h"

#include <QUrl>

#include <algorithm>
#include <variant>

namespace zorvat {

namespace {

// Ties a JSON key to the member it fills. A field of a new type needs both an alternative in this
// variant and a `read` overload, or the visit in `readAll` will not compile.
template <class Record>
struct Setting {
    std::string_view name;
    std::variant<std::string Record::*, bool Record::*, std::vector<std::string> Record::*, ChooseSERVER Record::*,
                 AdPlacements Record::*>
        field;
};

// A field without an entry here keeps its default, and its key in the file only draws a warning.
constexpr Setting<Deployment> deploymentSettings[] = {
    {"_server_urls", &Deployment::_server_urls},
    {"_server", &Deployment::_server},
    {"isEncrypt", &Deployment::isEncrypt},
    {"isDebugLog", &Deployment::isDebugLog},
    {"EncKeyString", &Deployment::EncKeyString},
    {"EncIvString", &Deployment::EncIvString},
    {"_internetCheckUrl", &Deployment::_internetCheckUrl},
    {"uploaderId", &Deployment::uploaderId},
    {"token", &Deployment::token},
    {"game_keyword", &Deployment::game_keyword},
    {"moreGameServerURL", &Deployment::moreGameServerURL},
    {"moreGameClickServerURL", &Deployment::moreGameClickServerURL},
    {"promotionalOfferURL", &Deployment::promotionalOfferURL},
    {"_offerCheckURL", &Deployment::_offerCheckURL},
    {"apiURL", &Deployment::apiURL},
    {"pagesHost", &Deployment::pagesHost},
    {"rulesHost", &Deployment::rulesHost},
    {"privacyHost", &Deployment::privacyHost},
    {"storeDetailsURL", &Deployment::storeDetailsURL},
    {"developerPageURL", &Deployment::developerPageURL},
    {"supportEmail", &Deployment::supportEmail},
    {"_shareTxt", &Deployment::_shareTxt},
    {"adsTestMode", &Deployment::adsTestMode},
    {"TestDeviceIds", &Deployment::TestDeviceIds},
    {"AN_openAppid", &Deployment::AN_openAppid},
    {"AN_bannerid", &Deployment::AN_bannerid},
    {"AN_interstialid", &Deployment::AN_interstialid},
    {"AN_interstialOnlyid", &Deployment::AN_interstialOnlyid},
    {"AN_rewadid", &Deployment::AN_rewadid},
    {"IOS_openAppid", &Deployment::IOS_openAppid},
    {"IOS_bannerid", &Deployment::IOS_bannerid},
    {"IOS_interstialid", &Deployment::IOS_interstialid},
    {"IOS_interstialOnlyid", &Deployment::IOS_interstialOnlyid},
    {"IOS_rewadid", &Deployment::IOS_rewadid},
    {"metaAds", &Deployment::metaAds},
    {"orvixAds", &Deployment::orvixAds},
    {"webClientId", &Deployment::webClientId},
    {"facebookAppId", &Deployment::facebookAppId},
    {"facebookPageId", &Deployment::facebookPageId},
};

constexpr Setting<AdPlacements> placementSettings[] = {
    {"_androidGameId", &AdPlacements::_androidGameId},
    {"_iOSGameId", &AdPlacements::_iOSGameId},
    {"_androidBannerAdUnitId", &AdPlacements::_androidBannerAdUnitId},
    {"_androidInterstialAdUnitId", &AdPlacements::_androidInterstialAdUnitId},
    {"_androidRewardAdUnitId", &AdPlacements::_androidRewardAdUnitId},
    {"_iOSBannerAdUnitId", &AdPlacements::_iOSBannerAdUnitId},
    {"_iOSInterstialAdUnitId", &AdPlacements::_iOSInterstialAdUnitId},
    {"_iOSRewardAdUnitId", &AdPlacements::_iOSRewardAdUnitId},
};

// `demand` completes the sentence "name must be ...", as in "_server must be given".
void require(bool holds, std::string_view name, std::string_view demand) {
    if (!holds)
        throw std::invalid_argument(fmt::format("{} must be {}", name, demand));
}

// As in the other overloads, the type is tested before `get_to`, whose own exception on a mismatch
// is not the kind that `load` catches and names the file for.
void read(const Json& value, std::string_view name, std::string& field) {
    require(value.is_string(), name, "a text");
    value.get_to(field);
}

void read(const Json& value, std::string_view name, bool& field) {
    require(value.is_boolean(), name, "true or false");
    value.get_to(field);
}

void read(const Json& value, std::string_view name, std::vector<std::string>& field) {
    // Each element is tested as well, since a single number among the texts would make `get_to`
    // throw.
    require(value.is_array() && std::ranges::all_of(value, &Json::is_string), name, "a list of texts");
    value.get_to(field);
}

void read(const Json& value, std::string_view name, ChooseSERVER& field) {
    // Asking for an unsigned number rules out -1 and 1.5, and comparing in 64 bits rules out large
    // values before they are narrowed to the enum. The bound relies on DEV being the last value.
    require(value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(ChooseSERVER::DEV),
            name, "0, 1 or 2");
    value.get_to(field);
}

// Declared ahead because `readAll` and this overload call each other: ad placements are an object
// of settings inside the main one.
void read(const Json& value, std::string_view name, AdPlacements& field);

// Goes by the keys in the file, not by the table, so a setting that is not given leaves its field
// untouched. An unknown key is logged and passed over.
template <class Record, std::size_t Count>
void readAll(const Json& object, const Setting<Record> (&settings)[Count], Record& record) {
    for (const auto& entry : object.items()) {
        const auto* setting = std::ranges::find(settings, std::string_view(entry.key()), &Setting<Record>::name);
        if (setting == std::end(settings))
            Log::warning("Unknown deployment setting {}", entry.key());
        else
            std::visit([&](auto field) { read(entry.value(), setting->name, record.*field); }, setting->field);
    }
}

void read(const Json& value, std::string_view name, AdPlacements& field) {
    require(value.is_object(), name, "an object");
    readAll(value, placementSettings, field);
}

void checkServer(const Deployment& deployment) {
    // Comes before the address is asked for, so that the index is known to fit: with two
    // addresses, a `_server` of 2 stops here.
    require(static_cast<std::size_t>(deployment._server) < deployment._server_urls.size(), "_server",
            "the index of an entry of _server_urls");
    // Strict mode rejects a malformed address where the default mode would try to repair it.
    const QUrl url(toQt(deployment.serverUrl()), QUrl::StrictMode);
    // A relative text such as `game/api` is a valid QUrl too, hence the separate tests for host
    // and scheme. Only the chosen entry is checked.
    require(url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https"),
            "the chosen entry of _server_urls", "an http or https address");
}

// The bytes are taken as unsigned because, where char is signed, those from 0x80 up would be
// negative and pass the test.
bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

// The checks are skipped only when encryption is off and both texts are empty; giving one of the
// two makes the other required.
void checkEncryption(const Deployment& deployment) {
    const std::string& key = deployment.EncKeyString;
    const std::string& vector = deployment.EncIvString;
    // The server can switch encryption on later, so a key that is given must be sound either way.
    if (!deployment.isEncrypt && key.empty() && vector.empty())
        return;
    // The ASCII test makes size(), which counts bytes, count characters as well: fourteen letters
    // and one "é" would also come to 16.
    require(isAscii(key) && (key.size() == 16 || key.size() == 24 || key.size() == 32), "EncKeyString",
            "16, 24 or 32 ASCII characters");
    require(isAscii(vector) && vector.size() == 16, "EncIvString", "16 ASCII characters");
}

} // namespace

Deployment Deployment::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::read(file);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read the deployment file {}", file.string()));
    try {
        return parse(*text);
    } catch (const std::invalid_argument& fault) {
        throw std::runtime_error(fmt::format("deployment file {}: {}", file.string(), fault.what()));
    }
}

Deployment Deployment::parse(std::string_view jsonText) {
    const std::optional<Json> document = parseJson(jsonText);
    require(document && document->is_object(), "the content", "one well-formed JSON object");
    // Asked of the document itself, since once the fields are filled a missing `_server` looks the
    // same as its default.
    for (const char* name : {"_server_urls", "_server"})
        require(document->contains(name), name, "given");

    Deployment deployment;
    readAll(*document, deploymentSettings, deployment);
    checkServer(deployment);
    checkEncryption(deployment);
    // Applies to all the addresses, chosen or not: one ending in `/api` becomes `/api/`, and one
    // that already has the slash stays as it is.
    for (std::string& url : deployment._server_urls) {
        if (!url.ends_with('/'))
            url += '/';
    }
    return deployment;
}

} // namespace zorvat
