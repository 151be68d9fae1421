#pragma once

#include "engine/scene/widgets.h"

namespace zorvat {

/// What the two loaders share. They attach to a `RemotePicture` or an `Avatar` of the kit.
///
/// Nothing downloads while the picture is hidden. The newest download that this holds up, or breaks
/// off, runs when it shows again, so a row can be filled on a hidden tab.
class PictureLoader : public Component {
public:
    /// Ends a load. An empty sprite leaves the picture as it is.
    void LoadedImage(const Sprite& sprite);
    void ShowPreLoader(bool show) const { preloader.setActive(show); }
    /// Unlike a hidden loader, one that is switched off forgets its downloads and ignores new loads.
    void setEnabled(bool enabled);

    Picture icon{this, "icon"};
    bool isLoaded = false;

protected:
    /// Whether there is something to load; the spinner then shows.
    bool beginLoad(std::string_view url);
    void download(std::string url);

private:
    void onEnable() override;
    void onDisable() override { downloads.cancelAll(); }
    virtual void onDownloadFailed() = 0;
    void fetch(const std::string& url);

    Node preloader = optionalField("preloader");
    TaskGroup downloads{this};
    std::string awaitedUrl;
    bool switchedOff = false;
};

/// Shows a player's picture or a team's badge: a built-in one when the value names one, else a download.
class IMGLoader : public PictureLoader {
public:
    /// `url` is an address, a path on the game server, an avatar's id, "AD-" and an ad avatar's id,
    /// or, for a robot, a robot picture's name.
    void LoadIMG(std::string_view url, bool isRobo = false);
    /// `url` is an address, a path on the game server or a badge's id.
    void LoadTeamIMG(std::string_view url);
    void LoadDirectImage(std::string url);

    static Sprite getSprite(Sprite texture) { return texture; }
    Sprite profileSprite() const { return icon.sprite(); }

private:
    void onDownloadFailed() override { ShowPreLoader(false); }
    void load(std::string_view url, const Sprite* builtIn);
};

/// Shows a banner from a full address. The spinner stays when the download fails.
class IMGTextureLoader : public PictureLoader {
public:
    void LoadIMG(std::string_view url);

private:
    void onDownloadFailed() override {}
};

} // namespace zorvat
