/*
 * Asks loaders for pictures by number, name or address, and checks which come from the built-in
 * lists and which go out as HTTP requests. A request stays open until the test answers it, so a
 * test can look at the spinner, or hide the node, in between. The last test does the same for the
 * card back, which gs() keeps both in memory and in a file.
 */
#include "hub/img_loader.h"
#include "support/fake_device.h"
#include "support/game_test.h"

namespace zorvat {
namespace {

class ImgLoaderTest : public GameTest {
protected:
    // The members below are built before this body runs, so the loader is attached first and the
    // configuration, with the host for relative addresses, arrives before a test asks for a
    // picture.
    ImgLoaderTest() { connect(); }

    bool spinning() const { return avatar.find("preloader").active(); }

    const Node avatar = fromQml("Avatar {}");
    // Has to be declared after avatar, because members are built in order and this one attaches to
    // it.
    const Ref<IMGLoader> loader = attach<IMGLoader>(avatar);
    const Sprite downloaded = Sprite::named("coin").scaled(8, 8);
};

TEST_F(ImgLoaderTest, BuiltInPicturesShowAtOnce) {
    const Sprite robot = gs().playerProfileList.back();
    loader->LoadIMG("07");
    EXPECT_EQ(loader->profileSprite(), gs().AvatarList[7]);
    loader->LoadIMG("AD-2");
    EXPECT_EQ(loader->profileSprite(), gs().AdAvatarList[2]);
    loader->LoadIMG(robot.name(), true);
    EXPECT_EQ(loader->profileSprite(), robot);
    loader->LoadTeamIMG("28");
    // An empty value changes nothing, so the badge from the line above must still be there.
    loader->LoadIMG("");
    EXPECT_EQ(loader->profileSprite(), gs().badgeSprites[28]);
    EXPECT_TRUE(loader->isLoaded);
    EXPECT_FALSE(spinning());
}

TEST_F(ImgLoaderTest, EverythingElseIsDownloaded) {
    // 100, -1, AD-999 and AD--1 fit no built-in list and must go out as paths instead of being
    // used as an index. A relative path has its slash unescaped and its space encoded, while a
    // full address is sent as it stands.
    const std::pair<std::string, std::string> cases[] = {{"100", "http://game.test/100"},
                                                         {"-1", "http://game.test/-1"},
                                                         {"AD-999", "http://game.test/AD-999"},
                                                         {"AD--1", "http://game.test/AD--1"},
                                                         {"up\\/my face.png", "http://game.test/up/my%20face.png"},
                                                         {"https://cdn.test\\/a b", "https://cdn.test\\/a b"}};
    for (const auto& [value, address] : cases) {
        loader->LoadIMG(value);
        EXPECT_EQ(http->requestsTo("").back().url, address);
    }
    // With true the value is looked up among the robot pictures, so 7 no longer means avatar 7.
    loader->LoadIMG("7", true);
    EXPECT_EQ(http->requestsTo("").back().url, "http://game.test/7");
    // 28 is still a built-in badge, and 29 is already past the last one.
    loader->LoadTeamIMG("29");
    EXPECT_EQ(http->requestsTo("").back().url, "http://game.test/29");
}

TEST_F(ImgLoaderTest, AFailedDownloadKeepsThePicture) {
    loader->LoadIMG("good.png");
    http->answer("good.png", {.picture = downloaded});
    loader->LoadIMG("bad.png");
    EXPECT_TRUE(spinning());
    http->answer("bad.png", {.error = "404"});
    EXPECT_FALSE(spinning());
    EXPECT_EQ(loader->profileSprite(), downloaded);
}

TEST_F(ImgLoaderTest, AHiddenPictureGetsItsNewestDownloadWhenItShows) {
    // This download is still open when the node is hidden and 3 is asked for. Showing the node
    // must bring up 3 and not ask for the older picture again.
    loader->LoadIMG("old.png");
    avatar.hide();
    loader->LoadIMG("3");
    avatar.show();
    EXPECT_EQ(loader->profileSprite(), gs().AvatarList[3]);
    EXPECT_EQ(http->requestsTo("old.png").size(), 1);

    avatar.hide();
    loader->LoadIMG("new.png");
    // A scale of zero is not the same as hidden: the picture is still fetched and set.
    avatar.setScale(0);
    avatar.show();
    http->answer("new.png", {.picture = downloaded});
    EXPECT_EQ(loader->profileSprite(), downloaded);

    // The download is finished, so hiding and showing the node must not repeat it.
    avatar.hide();
    avatar.show();
    EXPECT_EQ(http->requestsTo("new.png").size(), 1);
}

TEST_F(ImgLoaderTest, ALoaderThatIsSwitchedOffLoadsNothingEvenLater) {
    loader->setEnabled(false);
    // Calls to a loader that is switched off are dropped, unlike those to a hidden node, which are
    // made good later.
    loader->LoadIMG("3");
    loader->LoadIMG("face.png");
    loader->setEnabled(true);
    EXPECT_FALSE(loader->isLoaded);
    EXPECT_TRUE(http->requestsTo("face.png").empty());
}

TEST_F(ImgLoaderTest, ABannerKeepsItsSpinnerAfterAFailure) {
    const Node banner = fromQml("RemotePicture {}");
    // Unlike the avatar's loader, this one also unescapes and encodes a full address.
    attach<IMGTextureLoader>(banner)->LoadIMG("http://cdn.test\\/an offer");
    http->answer("http://cdn.test/an%20offer", {.error = "404"});
    EXPECT_TRUE(banner.find("preloader").active());
}

TEST_F(ImgLoaderTest, OnlyADownloadedCardBackReplacesTheStoredOne) {
    gs().start(gs().DownloadDeckCard("backs\\/red one.png"));
    http->answer("http://game.test/backs/red%20one.png", {.picture = downloaded});
    gs().start(gs().DownloadDeckCard("gone.png"));
    http->answer("gone.png", {.error = "Not Found"});

    EXPECT_TRUE(logged("Not Found"));
    // The failed second download must leave both copies of the first alone.
    EXPECT_EQ(gs().defaultDeckCard, downloaded);
    EXPECT_EQ(Files::read(gs().tempDeckCardPath), downloaded.png());
}

} // namespace
} // namespace zorvat
