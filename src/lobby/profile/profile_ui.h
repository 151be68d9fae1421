#pragma once

#include "engine/engine.h"
#include "hub/img_loader.h"
#include "hub/json.h"

namespace zorvat {

class BackCardItem;
class SPlayer;

/// A player's profile. The player's own has a template with the editing buttons and the card backs,
/// anybody else's one with the buddy buttons.
class ProfileUI : public Screen<ProfileUI> {
public:
    static constexpr const char* ownTemplate = "ProfileUI";
    static constexpr const char* otherTemplate = "OtherProfileUI";
    static std::vector<std::string> templates() { return {ownTemplate, otherTemplate}; }

    /// The open profile if it is the player's own, else empty.
    static Ref<ProfileUI> own();

    // profile_ui.cpp
    void Init(const Json& data);
    bool isLocalPlayer() const;
    void OpenProfileScreen(bool open);
    void OnUIBtnClick(std::string_view id);
    /// The server accepted the name in the field.
    void SaveName();
    /// Shows the chips and the picture of the player's record.
    void showMyDetail() const;
    void DeductCoinAnimation() const;
    static std::string Calculaterate(std::int64_t got, std::int64_t from);

    // profile_ui_upload.cpp
    void OpenUploadProfile(bool show);
    void OnProfileOptionBtnClick(std::string_view id);
    void earnRewardedChipsFromUploadImage() { start(UpdatePopup()); }
    void TextureSetProfile(const Sprite& picture);

    Attached<IMGLoader> profileImg{this, "profileImg"};
    Button avatarBtn = optionalField<Button>("avatarBtn");
    /// In the order of the player's card backs.
    std::vector<Ref<BackCardItem>> backCardItemlist;
    /// At the table, the seat of the player shown.
    Ref<SPlayer> _player;

private:
    void onCreate() override;
    void onAction(std::string_view id) override;

    void initOwn(const Json& data);
    void initOther(const Json& data) const;
    void setStatisticsData() const;
    void CloseScreen();
    void addBuddy() const;
    void removeBuddy() const;
    void editName();
    void setEditingName(bool editing) const;

    Sequence UpdatePopup();
    Sequence UploadProfile(std::string address, std::string png);
    static void UploadProfileOnServer();

    PopupMotion motion{Node(this, "_blurBG"), Node(this, "popUp"), Node(this, "closeBtn")};
    Label txt_ProfileName{this, "txt_ProfileName"};
    Label txt_ProfileChips{this, "txt_ProfileChips"};
    Label totalFriendsTxt{this, "totalFriendsTxt"};
    Label totalTeamJoinTxt{this, "totalTeamJoinTxt"};
    Label totalTeamCreatedTxt{this, "totalTeamCreatedTxt"};
    Label partner_gamesPlay_txt{this, "partner_gamesPlay_txt"};
    Label partner_gamesWon_txt{this, "partner_gamesWon_txt"};
    Label partner_highChipsLevel_txt{this, "partner_highChipsLevel_txt"};
    Particles _coinDeductParticle{this, "_coinDeductParticle"};

    Node addBuddyObj = optionalField("addBuddyObj");
    Node removeBuddyObj = optionalField("removeBuddyObj");
    Node invitedBtn = optionalField("invitedBtn");
    Node chatBtn = optionalField("chatBtn");

    Node btnEditProfile = optionalField("btnEditProfile");
    Node btnAvatar = optionalField("btnAvatar");
    Node editNameBtn = optionalField("editNameBtn");
    Node saveName = optionalField("saveName");
    InputField nameField = optionalField<InputField>("nameField");
    Node DeckCardOptionsBox = optionalField("DeckCardOptionsBox");
    ScrollView backCardParent = optionalField<ScrollView>("backCardParent");

    Group profileSelectionRect = optionalField("profileSelectionRect");
    PopupMotion uploadMotion{optionalField("uploadBackdrop"), optionalField("uploadProfilePopup"),
                             optionalField("uploadProfilecloseBtn")};
    /// The video, and the two sources that it unlocks.
    std::array<Node, 2> uploadBtns{optionalField("watchAdEntry"), optionalField("sourceEntries")};

    std::string _id;
    std::int64_t partner_gamePlayed = 0;
    std::int64_t partner_gameWon = 0;
    double WinRatio = 0;
};

} // namespace zorvat
