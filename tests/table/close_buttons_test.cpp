/*
 * Checks for each listed popup of the table that its close button can be tapped only where it
 * finally stands. An Opening pairs the popup's class name with a function that brings it up. The
 * test runs that function, lets placesOffered step through two seconds, and compares every place
 * the button was offered at with the last one. An opening function must not step time once its
 * popup is up, since those frames would go unchecked. A further popup needs only another Opening
 * in the list.
 */
#include "table/chat/private_message_ui.h"
#include "table/table_fixture.h"

#include <functional>

namespace zorvat {
namespace {

// Declared ahead because Opening's function takes the fixture, while the fixture in turn has
// Opening as its parameter type.
class TableCloseButtonTest;

/// A popup of the table, and how a player comes to see it.
struct Opening {
    std::string screen;
    std::function<void(TableCloseButtonTest&)> open;
};

// GoogleTest prints a parameter through this function when it lists or reports a test. Without it,
// the raw bytes of the struct would appear.
void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.screen; }

// The opening functions are plain lambdas outside the class, so the helpers they call, which are
// protected in the base classes, are made public here.
class TableCloseButtonTest : public TableFixture, public testing::WithParamInterface<Opening> {
public:
    using TableFixture::logIn;
    using TableFixture::receive;
    using TableFixture::seat;
    using TableFixture::sitDown;
    using TableFixture::snapshot;
    using TableFixture::table;
    using TableFixture::tap;
};

// A finger that goes for a button that still moves finds it gone by the time it lifts.
TEST_P(TableCloseButtonTest, OffersItselfOnlyWhereItComesToRest) {
    GetParam().open(*this);
    const std::vector<QPointF> offered = placesOffered("close", GetParam().screen, 2s);
    // Has to stop the test when the button never came up: back() on an empty vector is undefined,
    // and Each would hold for an empty list.
    ASSERT_THAT(offered, testing::Not(testing::IsEmpty()));
    // The last place stands for the resting place. A button already offered 40 pixels away while
    // sliding in would fail here, and one that is held back until it stands still passes.
    EXPECT_THAT(offered, testing::Each(IsWithinAPixelOf(offered.back())));
}

// The screen name becomes the end of each test's name. GoogleTest wants these to be unique and
// made of letters, digits and underscores, so one class cannot be listed twice.
INSTANTIATE_TEST_SUITE_P(Table, TableCloseButtonTest,
                         testing::Values(Opening{"CustomChatUI",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     test.tap("customChat");
                                                 }},
                                         Opening{"ChatUI",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     test.tap("chat");
                                                 }},
                                         Opening{"EmojiUI",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     test.tap("emoji");
                                                 }},
                                         Opening{"InviteUI",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     // This panel is opened by the server's buddy list
                                                     // and not by a tap. One buddy is enough to fill it.
                                                     test.receive("buddyListForWatch",
                                                                  "[{'_id': 'a', 'userName': 'Anna'}]"_j);
                                                 }},
                                         Opening{"GiftScreen",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     test.seat(2).OnGiftClick();
                                                 }},
                                         Opening{"PrivateMessageUI",
                                                 [](TableCloseButtonTest& test) {
                                                     test.sitDown(4);
                                                     // Opened directly for seat 2, on a sheet created in
                                                     // the table's popup layer.
                                                     create<PrivateMessageUI>(test.table().popups)->OpenScreen(2);
                                                 }},
                                         // Its one button, "Let's Play", closes it.
                                         Opening{"WelcomePopup",
                                                 [](TableCloseButtonTest& test) {
                                                     // The greeting depends on the log-in data, so this
                                                     // case logs in with the flag itself and then
                                                     // delivers the table as a bare snapshot.
                                                     test.logIn("{'new': true}"_j);
                                                     test.receive("GT", TableCloseButtonTest::snapshot(3));
                                                 }}),
                         [](const testing::TestParamInfo<Opening>& info) { return info.param.screen; });

} // namespace
} // namespace zorvat
