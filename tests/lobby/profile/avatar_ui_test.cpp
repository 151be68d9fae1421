/*
 * Checks the avatar picker: paying with chips, selecting an owned avatar and earning one with a
 * video. Each test logs in, opens the profile and then the picker, and compares the request sent
 * with the picture in the profile, in the lobby and in gs(). No reply to buyAvatar is played in,
 * so the changes seen here happen on the client as soon as the request goes out.
 */
#include "lobby/dashboard_ui.h"
#include "lobby/profile/avatar_rend.h"
#include "lobby/profile/avatar_ui.h"
#include "lobby/profile/profile_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AvatarTest : public ProfileFixture {
protected:
    // The same JSON goes into the login and into the profile reply, so that both agree on chips
    // and picture.
    void openPicker(const Json& player) {
        enter(player);
        openProfile(player);
        tap("avatarBtn");
        step(1s);
    }

    // Returns the positions of the inactive cells, counted over all cells of the list, so they can
    // be read as avatar indices.
    static std::vector<int> hiddenIn(std::string_view list) {
        std::vector<int> hidden;
        const auto cells = componentsUnder<AvatarRend>(AvatarUI::Inst->node().find<ScrollView>(list).content());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->node().active())
                hidden.push_back(static_cast<int>(i));
        }
        return hidden;
    }
};

TEST_F(AvatarTest, BuysWhatThePlayerCanPayAndSelectsWhatTheyOwn) {
    openPicker("{'chips': 450, 'pp': '3', 'avatars': [1]}"_j);
    EXPECT_THAT(hiddenIn("container"), ElementsAre(3));
    EXPECT_THAT(hiddenIn("watchAdAvatarsContainer"), IsEmpty());

    tap("410");
    EXPECT_EQ(profilePicture(), gs().AvatarList[4]);
    EXPECT_EQ(DashboardUI::Inst->profilePic->profileSprite(), gs().AvatarList[4]);
    EXPECT_THAT(gs().PurchasedAvatarList, ElementsAre(1, 4));
    // Cell 3 stays hidden in the open picker although avatar 4 has replaced it as the picture.
    EXPECT_THAT(hiddenIn("container"), ElementsAre(3, 4));

    tap("SELECT");
    // 480 is more than even the 450 chips at the start, so this tap brings the message and no
    // third request.
    tap("480");
    step(0.6s);
    EXPECT_TRUE(sees("You do not have enough chips to change profile!"));
    EXPECT_EQ(gs()._myDetail.profilePicUrl, "1");
    EXPECT_THAT(sent("buyAvatar"), ElementsAre("{'index': 4, 'watchAd': false, 'chips': 410}"_j,
                                               "{'index': 1, 'watchAd': false, 'chips': 0}"_j));
}

TEST_F(AvatarTest, TheCloseButtonComesWhereThePanelRests) {
    enter();
    openProfile();
    tap("avatarBtn");
    // No step comes before this call, so the button is watched while the panel is still moving in.
    const std::vector<QPointF> offered = placesOffered("close", "AvatarUI", 1.5s);
    ASSERT_THAT(offered, testing::Not(IsEmpty()));
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));
}

TEST_F(AvatarTest, AVideoEarnsAnAvatarEvenAfterThePickerClosed) {
    openPicker("{'pp': 'AD-0'}"_j);
    EXPECT_THAT(hiddenIn("container"), IsEmpty());
    EXPECT_THAT(hiddenIn("watchAdAvatarsContainer"), ElementsAre(0));

    componentsUnder<AvatarRend>(AvatarUI::Inst->node().find<ScrollView>("watchAdAvatarsContainer").content())[2]
        ->onBuy();
    tap("close", "AvatarUI");
    step(1s);
    EXPECT_TRUE(canTap("avatarBtn"));
    // Asking for the video changes nothing yet; the avatar is requested once the video has ended,
    // with the picker already gone.
    EXPECT_EQ(gs()._myDetail.profilePicUrl, "AD-0");

    watchVideo();
    // An avatar from a video is named by the text 'AD-2' and has watchAd as 1, where a paid one
    // sends a number and false.
    EXPECT_THAT(sent("buyAvatar"), ElementsAre("{'index': 'AD-2', 'watchAd': 1}"_j));
    EXPECT_EQ(gs()._myDetail.profilePicUrl, "AD-2");
    EXPECT_EQ(profilePicture(), gs().AdAvatarList[2]);
}

} // namespace
} // namespace zorvat
