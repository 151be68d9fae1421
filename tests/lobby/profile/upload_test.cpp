/*
 * Checks the path of a new profile picture: a video unlocks the options, the gallery reads a file,
 * the cropper cuts it, and the result is posted to the server. The name in the answer is then sent
 * on with changeProfile, and the picture changes only after the server's reply to that. Tests must
 * call unlock before picking a file, since the gallery button is missing until then. HTTP answers
 * are given by hand, which lets a test fail an upload or leave it open.
 */
#include "lobby/profile/profile_fixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest-spi.h>

namespace zorvat {
namespace {

using testing::IsEmpty;

/// Runs the desktop's own gallery and cropper.
class UploadTest : public ProfileFixture {
protected:
    // The uploaderId is posted as the userId field. The options belong to the profile, so that has
    // to be open before them.
    void SetUp() override {
        deployment.uploaderId = "0123456789abc";
        enter();
        openProfile();
        openOptions();
    }

    static void openOptions() {
        tap("updatepicture");
        step(1s);
    }

    void unlock() const {
        tap("watchad");
        watchVideo();
    }

    /// 2000 by 1000: red, green and blue from left to right, the green as wide as it is high.
    static std::string photo() {
        QImage image(2000, 1000, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        painter.fillRect(0, 0, 500, 1000, Qt::red);
        painter.fillRect(1500, 0, 500, 1000, Qt::blue);
        // Painting has to be finished before the image is handed on to the Sprite.
        painter.end();
        return Sprite(image).png();
    }

    // Writes to the same path each time, so a later pick replaces the file of an earlier one. The
    // gallery button must be on screen.
    static void pick(std::string_view bytes) {
        const auto file = Files::data() / "photo.png";
        Files::write(file, bytes);
        tap("gallery");
        step(1s);
        typeInto("pathField", file.string());
        tap("open");
        step(0.5s);
    }

    static void pickPhoto() {
        pick(photo());
        // Loading takes an unknown number of frames, so frames are stepped until the crop button
        // works. A failure here leaves only pickPhoto; the calling test runs on.
        ASSERT_TRUE(waitFor([] {
            stepFrame();
            return canTap("crop");
        }));
        step(1s);
    }

    static void press(std::string_view id) {
        tap(id);
        step(0.6s);
    }

    // Decodes the latest upload. At least one must have been sent, because back() needs an
    // element.
    QImage uploaded() const {
        return QImage::fromData(QByteArray::fromStdString(http->requestsTo("uploadImage").back().file->bytes), "PNG");
    }

    void expectOldPicture() const {
        // The "7" is the picture from the default profile reply in the fixture.
        EXPECT_EQ(gs()._myDetail.profilePicUrl, "7");
        EXPECT_THAT(sent("changeProfile"), IsEmpty());
    }
};

TEST_F(UploadTest, EachProfileNeedsAVideoOfItsOwn) {
    ads->ready = false;
    press("watchad");
    EXPECT_TRUE(sees("Reward based video not available!"));
    EXPECT_FALSE(find("gallery"));

    ads->ready = true;
    unlock();
    EXPECT_TRUE(canTap("camera"));
    EXPECT_FALSE(find("watchad"));

    press("uploadProfilecloseBtn");
    closeProfile();
    openProfile();
    // This profile never asked for a video, so one that ends now must not unlock its options.
    watchVideo();
    openOptions();
    EXPECT_FALSE(find("gallery"));
}

TEST_F(UploadTest, PostsAnOvalOf512PixelsAndMakesItThePicture) {
    unlock();
    pickPhoto();
    press("crop");

    const HttpRequest request = http->requestsTo("http://game.test/uploadImage").at(0);
    EXPECT_EQ(request.file->field, "sampleFile");
    EXPECT_THAT(request.file->name, testing::MatchesRegex("[0-9a-f-]{36}\\.png"));
    EXPECT_EQ(request.fields, (HttpRequest::Fields{{"userId", "0123456789abc"}}));
    EXPECT_EQ(uploaded().size(), QSize(512, 512));
    // The untouched crop sits in the middle of the photo, where the green is as wide as the crop,
    // so both ends of the middle row are green. The corner at (5, 5) lies outside the oval and is
    // transparent.
    EXPECT_EQ(uploaded().pixelColor(20, 256), Qt::green);
    EXPECT_EQ(uploaded().pixelColor(492, 256), Qt::green);
    EXPECT_EQ(uploaded().pixelColor(5, 5).alpha(), 0);

    http->answer("uploadImage", {.body = R"({"image": "up/1.png"})"});
    EXPECT_EQ(lastSent("changeProfile"), "{'pp': 'up/1.png'}"_j);
    // The server answers with another name than the one it was sent, and its name is the one that
    // gets downloaded.
    receive("changeProfile", "{'pp': 'up/2.png'}"_j);
    const Sprite stored = Sprite::named("bot");
    http->answer("up/2.png", {.picture = stored});
    step(0.5s);
    EXPECT_EQ(profilePicture(), stored);
    EXPECT_TRUE(sees("Profile update successfully"));
}

TEST_F(UploadTest, TheCropFollowsDragAndZoomUpToThePicturesEdge) {
    unlock();
    pickPhoto();
    // Dragging to the right brings in the photo's left side. With the full height in the crop,
    // stopping at the edge leaves columns 0 to 1000: x = 20 is about column 39, red, and x = 492
    // about column 961, green.
    Probe::drag({400, 300}, {950, 300});
    press("crop");
    EXPECT_EQ(uploaded().pixelColor(20, 256), Qt::red);
    EXPECT_EQ(uploaded().pixelColor(492, 256), Qt::green);

    step(10s);
    openOptions();
    pickPhoto();
    const QPointF slider = find("zoom").value().at;
    Probe::drag(slider, slider + QPointF(300, 0));
    // The zoomed photo is larger, so one drag may not reach its right edge; further drags past the
    // edge must not move it beyond.
    for (int i = 0; i < 3; ++i)
        Probe::drag({950, 300}, {330, 300});
    press("crop");
    EXPECT_EQ(uploaded().pixelColor(20, 256), Qt::blue);
    const auto requests = http->requestsTo("uploadImage");
    // Each upload needs a file name of its own.
    EXPECT_NE(requests.at(0).file->name, requests.at(1).file->name);
}

TEST_F(UploadTest, CancellingAndBadFilesLeaveTheOptionsOpen) {
    unlock();
    tap("gallery");
    step(1s);
    // The back key closes just the gallery; the next pick needs the options still open beneath it.
    pressBack();
    step(0.5s);

    pick("no picture");
    // The bad file is reported some time after it was opened, so the test waits for the log line
    // before it picks the next one.
    ASSERT_TRUE(waitFor([this] { return logged("Couldn't load texture from "); }));
    pickPhoto();
    press("cancel");

    EXPECT_TRUE(canTap("gallery"));
    EXPECT_THAT(http->requestsTo("uploadImage"), IsEmpty());
    expectOldPicture();
}

TEST_F(UploadTest, AFailedUploadLeavesTheOldPicture) {
    unlock();
    // The three cases are a failed request, a body that is no JSON, and valid JSON without a
    // picture name.
    const HttpResponse failures[] = {{.error = "HTTP 500"}, {.body = "<html>"}, {.body = R"({"image": null})"}};
    for (const HttpResponse& failure : failures) {
        pickPhoto();
        press("crop");
        http->answer("uploadImage", failure);
        step(10s);
        expectOldPicture();
        openOptions();
    }
    // Failed uploads do not use up the unlocking: one video was enough for all three attempts.
    EXPECT_TRUE(canTap("gallery"));
}

TEST_F(UploadTest, AClosedProfileDropsItsCrop) {
    unlock();
    pickPhoto();
    // Destroys the profile directly, which leaves the cropper on screen with its crop button still
    // working.
    ProfileUI::Inst->destroy();
    press("crop");
    EXPECT_THAT(http->requestsTo("uploadImage"), IsEmpty());
}

TEST_F(UploadTest, AClosedProfileEndsItsUpload) {
    unlock();
    pickPhoto();
    press("crop");
    step(10s);
    closeProfile();
    // Closing the profile has cancelled the request, so answering it must fail. The macro's
    // statement cannot use members of the test object, which is why the fake is reached through
    // Http::Inst and not through http.
    EXPECT_FATAL_FAILURE(static_cast<RecordingHttp&>(*Http::Inst).answer("uploadImage", {}), "No open request");
    expectOldPicture();
    EXPECT_TRUE(canTap("profile"));
}

} // namespace
} // namespace zorvat
