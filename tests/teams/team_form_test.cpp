/*
 * Drives the form for creating or editing a team, from typed fields and dependent place lists to
 * the badge picture, and checks the messages it sends. The gallery and the cropper are fakes that
 * call back at once, so `upload` has just the ad video and the HTTP request to wait for. Places
 * are answered in order, country before state before city, since each choice leads to the next
 * list.
 */
#include "device/pictures.h"
#include "teams/team_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InstantGallery : Gallery {
    void pick(std::string_view, std::string_view, PathCallback picked) override {
        ++picks;
        const std::filesystem::path file = Files::data() / "photo.png";
        // Neither square nor of a badge's size, so the sizes checked after an upload must come
        // from scaling done on the way.
        Files::write(file, Sprite::named("Avatars/1").scaled(600, 400).png());
        picked(file);
    }

    int picks = 0;
};

struct WholeCropper : Cropper {
    void crop(const Sprite& picture, Shape, std::function<void(const Sprite&)> cropped) override { cropped(picture); }
};

class TeamFormTest : public TeamFixture {
protected:
    TeamFormTest() { fake<WholeCropper>(); }

    static void pick(std::string_view list, std::string_view option) {
        press(list);
        press(option);
    }

    /// All but the city.
    void fillCreateForm() {
        explore();
        press("create");
        typeInto("teamName", " Owls");
        typeInto("description", "Late");
        pick("playerCapacity", "50 Players ");
        pick("countries", "Country 2");
        answer("onCountryChange", places("State"));
        pick("state", "State 3");
        answer("onStateChange", places("City"));
    }

    static void chooseBadge(std::string_view cell) {
        press("chooseBadge");
        press(cell);
    }

    void upload() {
        // A test may upload twice, so a new request is told by the growing count.
        const std::size_t before = uploads().size();
        tap("gallary");
        // With an ad ready, the gallery opens after the video has finished; without one it opens
        // right away.
        if (ads->ready)
            ads->finishVideo();
        ASSERT_TRUE(waitFor([&] {
            stepFrame();
            return uploads().size() > before;
        }));
    }

    std::vector<HttpRequest> uploads() const { return http->requestsTo("uploadTeamBadgeIcon"); }

    Ref<InstantGallery> gallery = fake<InstantGallery>();
};

// The public price is 1000 and the private one 2500, and a private team is sent as `teamType` 0.
// The explorer's ad chance of 100 must have no effect when the form closes because a team was
// made.
TEST_F(TeamFormTest, AnIncompleteFormKeepsItsValuesAndACompleteOneIsSentOnce) {
    gs()._myDetail.adsPanel.exploreTeam = 100;
    fillCreateForm();
    EXPECT_THAT(sent("onCountryChange"), ElementsAre("{'country_id': 2}"_j));
    EXPECT_THAT(sent("onStateChange"), ElementsAre("{'state_id': 3}"_j));
    press("submitTeam");
    EXPECT_TRUE(sees("Oops"));
    EXPECT_THAT(sent("createTeam"), IsEmpty());
    pressBack();
    step(1s);

    pick("cities", "City 1");
    EXPECT_EQ(shown("deductableCoins"), "1,000");
    press("privateToggle");
    EXPECT_EQ(shown("deductableCoins"), "2,500");
    chooseBadge("1");
    tap("submitTeam");
    // Changed chips arrive while the request is unanswered and must not free the button for a
    // second one.
    receive("UC", "{'chips': 5000}"_j);
    EXPECT_FALSE(canTap("submitTeam"));
    EXPECT_THAT(sent("createTeam"), ElementsAre(R"({'teamName': ' Owls', 'description': 'Late', 'teamType': 0,
        'playerCapacity': 50, 'country': 2, 'state': 3, 'city': 1, 'teamProfile': '1'})"_j));

    answer("createTeam", "{'teamCode': '77'}"_j, "Made");
    EXPECT_FALSE(TeamUI::Inst);
    EXPECT_EQ(ads->interstitials, 0);
    EXPECT_TRUE(sees("77", "AlertUI"));
}

TEST_F(TeamFormTest, ANewCountryResetsTheStateAndLeavesTheCity) {
    fillCreateForm();
    pick("cities", "City 1");
    pick("countries", "Country 1");
    answer("onCountryChange", places("Province"));
    EXPECT_TRUE(sees("Select State") && sees("City 1"));
}

TEST_F(TeamFormTest, PickingTheChosenPlaceAgainAsksNothingAndKeepsTheForm) {
    fillCreateForm();
    pick("cities", "City 1");
    sounds.clear();
    pick("countries", "Country 2");
    pick("state", "State 3");
    pick("cities", "City 1");
    EXPECT_THAT(sounds, ElementsAre("click", "click", "click"));
    EXPECT_THAT(sent("onCountryChange"), ElementsAre("{'country_id': 2}"_j));
    EXPECT_THAT(sent("onStateChange"), ElementsAre("{'state_id': 3}"_j));

    press("submitTeam");
    EXPECT_FALSE(sees("Oops"));
    EXPECT_EQ(lastSent("createTeam").value("state", 0), 3);
}

TEST_F(TeamFormTest, TheEditCascadeRestoresTheTeamAndSavesItUnchanged) {
    openEditForm();
    EXPECT_THAT(sentNames(), ElementsAre("getCountry", "onCountryChange", "onStateChange"));
    EXPECT_EQ(shown("deductableCoins"), "2,500");
    press("submitTeam");
    EXPECT_THAT(sent("editTeam"), ElementsAre(R"({'teamId': 'a', 'teamName': 'Team a', 'description': 'Ours',
        'teamType': 0, 'playerCapacity': 200, 'country': 3, 'state': 2, 'city': 5, 'teamProfile': '7'})"_j));
    // No answer to the save has come yet: the form closes on sending.
    EXPECT_FALSE(find("submitTeam"));
}

TEST_F(TeamFormTest, SavedPlacesAreHeldToTheirListsAndNoneStopsTheCascade) {
    // Five countries are listed, so a saved 99 is held to 5. A saved state of 0 means none, so the
    // cascade ends before it asks for cities.
    openEditForm(team("a", "{'country': 99, 'state': 0}"_j));
    EXPECT_THAT(sent("onCountryChange"), ElementsAre("{'country_id': 5}"_j));
    EXPECT_THAT(sent("onStateChange"), IsEmpty());
}

TEST_F(TeamFormTest, ABlankNameIsNotSaved) {
    openEditForm();
    typeInto("teamName", "  ");
    press("submitTeam");
    EXPECT_TRUE(sees("Oops") && sees("Edit Team"));
    EXPECT_THAT(sent("editTeam"), IsEmpty());
}

TEST_F(TeamFormTest, OnlyASuccessfulUploadBecomesTheBadge) {
    openEditForm();
    chooseBadge("0");
    upload();
    EXPECT_EQ(uploads().back().fields, (HttpRequest::Fields{{"userId", "me"}}));
    // 600 by 400 goes out as 256 by 256 here, and as 128 by 128 below, once the default badge has
    // that size.
    EXPECT_EQ(Sprite::fromBytes(uploads().back().file->bytes).size(), (Vec2{256, 256}));
    http->answer("uploadTeamBadgeIcon", {.error = "503"});
    step(1s);

    ads->ready = false;
    gs().defaultBadgeIcon = Sprite::named("Badges/1").scaled(128, 128);
    upload();
    EXPECT_EQ(Sprite::fromBytes(uploads().back().file->bytes).size(), (Vec2{128, 128}));
    http->answer("uploadTeamBadgeIcon", {.body = R"({"image": "uploads/b.png"})"});
    step(1s);
    // The path in the server's answer is both fetched as a picture and saved as `teamProfile`.
    EXPECT_EQ(http->requestsTo("uploads/b.png").size(), 1);
    tap("submitTeam");
    EXPECT_EQ(lastSent("editTeam")["teamProfile"], "uploads/b.png");
}

TEST_F(TeamFormTest, TheScreenMayGoDuringAVideoOrAnUpload) {
    openEditForm();
    chooseBadge("0");
    press("gallary");
    // The video outlives the screen here, and its end must not open the gallery for a screen that
    // is gone.
    MyTeamUI::Inst->destroy();
    stepFrame();
    ads->finishVideo();
    EXPECT_EQ(gallery->picks, 0);

    openEditForm();
    chooseBadge("0");
    upload();
    MyTeamUI::Inst->destroy();
    // The upload is left unanswered; after eleven seconds nothing may still block the lobby's
    // button.
    step(11s);
    EXPECT_TRUE(canTap("myTeam"));
}

// In the explorer, opening the upload cell is enough to stop the ads on later choices, even with
// nothing uploaded.
TEST_F(TeamFormTest, TheExplorerSparesTheAdFromTheUploadCellOn) {
    gs()._myDetail.adsPanel.chooseTeamPP = 100;
    explore();
    press("create");
    chooseBadge("2");
    EXPECT_EQ(ads->interstitials, 1);
    chooseBadge("0");
    press("close");
    chooseBadge("2");
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(TeamFormTest, MyTeamsSparesTheAdFromTheFirstPictureOn) {
    gs()._myDetail.adsPanel.chooseTeamPP = 100;
    openEditForm();
    chooseBadge("0");
    // Unlike in the explorer, the upload cell itself shows the ad here; the ads stop once a
    // picture has been uploaded.
    EXPECT_EQ(ads->interstitials, 1);
    upload();
    http->answer("uploadTeamBadgeIcon", {.body = R"({"image": "uploads/b.png"})"});
    step(1s);
    chooseBadge("2");
    EXPECT_EQ(ads->interstitials, 1);
}

} // namespace
} // namespace zorvat
