#pragma once

#include "teams/team_form.h"
#include "teams/team_sheet.h"

namespace zorvat {

enum class PictureSource;

/// Gives a form its badge: a built-in one, or a picture that the player uploads.
class BadgeChooser : public Component {
public:
    /// `closed` runs whenever the grid of badges has slid out.
    BadgeChooser(Ref<TeamForm> target, std::function<void()> closed)
        : form(std::move(target)), CloseChooseBadgeScreen(std::move(closed)) {}

    void makeCells();
    void OpenChooseBadgeScreen(bool isEnable) const;

    // Each screen spares the player the closing ad from one of these on.
    /// The upload cell has been chosen.
    bool badgeUpload = false;
    /// The camera or the gallery has been opened.
    bool pictureAd = false;

private:
    void onAction(std::string_view id) override;
    void onChooseBadgeSelect(std::size_t index);
    void onBadgeUpload(std::string_view action);
    void pickAfterVideo(PictureSource source);
    void pickPicture(PictureSource source);
    void TextureSetProfile(const Sprite& cropped);
    Sequence UploadBadgeIcon(std::string url, std::string png);
    void ImageUpdate(std::string path) const;

    Attached<TeamSheet> chooseBadge{this, "chooseBadge"};
    ScrollView chooseBadgeContainer{this, "chooseBadgeContainer"};
    Node ImageUploadObj{this, "ImageUploadObj"};
    Ref<TeamForm> form;
    std::function<void()> CloseChooseBadgeScreen;
};

} // namespace zorvat
