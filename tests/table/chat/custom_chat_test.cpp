/*
 * Tests the table's custom chat from both ends, and with it the private message sheet and the
 * blast sounds. say delivers a message as the server would, while taps and keys drive the panel
 * and sent gives what left the client. The two directions meet only at the server: a line the
 * player sends is not in history until it is relayed back. history reads the rows of the open or
 * closed panel, and badge the unread count on its button.
 */
#include "platform/ads/ads_manager.h"
#include "support/fake_device.h"
#include "table/blast_audio.h"
#include "table/chat/custom_chat_ui.h"
#include "table/chat/private_message_ui.h"
#include "table/table_fixture.h"

#include <QFontDatabase>
#include <QStringList>

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CustomChatTest : public TableFixture {
protected:
    void SetUp() override {
        logIn();
        AdsManager::Inst->_admob_manager = (ads = fake<FakeAdNetwork>()).get();
        // With the other two slots empty, the fake is the only one of these three networks left,
        // so its bannerVisible tells whether the table shows or hides the banner.
        AdsManager::Inst->_orvix_manager = AdsManager::Inst->_fb_manager = {};
        sitDown(4);
    }

    static void open() {
        tap("customChat");
        step(0.6s);
    }

    void say(std::string_view userId, std::string_view msg, std::string_view time = {}) {
        receive("sendCustomMsg", {{"userId", userId}, {"msg", msg}, {"time", time}});
    }

    static ScrollView list() { return CustomChatUI::Inst->node().find<ScrollView>("container"); }
    static Node bubble(std::size_t index) { return list().content().children().at(index); }

    static Names history() {
        Names messages;
        for (const Node& row : list().content().children())
            messages.push_back(row.find<Label>("message").text());
        return messages;
    }

    // A badge out of sight reads as an empty text, so comparing with "" checks that it is gone.
    static std::string badge() { return find("customChatCount").value_or(Seen{}).text; }

    Ref<FakeAdNetwork> ads;
};

TEST_F(CustomChatTest, CountsWhatArrivesWhileClosed) {
    for (const std::string_view text : {"a", "b", "c"})
        say("p1", text);
    EXPECT_EQ(badge(), "3");
    open();
    EXPECT_EQ(badge(), "");
    EXPECT_FALSE(ads->bannerVisible);

    tap("close");
    step(0.3s);
    // This comes 0.3 s after the tap on close and still counts as read. The next message, another
    // 0.3 s later, is the first to be counted again.
    say("p1", "read");
    step(0.3s);
    EXPECT_EQ(badge(), "");
    EXPECT_TRUE(ads->bannerVisible);
    say("p1", "unread");
    EXPECT_EQ(badge(), "1");
    EXPECT_THAT(history(), ElementsAre("a", "b", "c", "read", "unread"));

    sitDown(4);
    EXPECT_EQ(badge(), "");
    EXPECT_THAT(history(), IsEmpty());
}

TEST_F(CustomChatTest, SendsOneLineAndWaitsForTheRelay) {
    open();
    tap("onChatSend");
    CustomChatUI::Inst->node().find<InputField>("chatInputField").setText("two\nlines");
    tap("onChatSend");
    typeInto("chatInputField", "  ");
    Probe::key("enter");
    tap("close");
    Probe::type("gone");
    Probe::key("enter");
    // Four attempts left two messages. The tap on the empty field and the line typed after closing
    // sent nothing, the line break became a space, and two blanks went out as they were.
    EXPECT_THAT(sent("sendCustomMsg"), ElementsAre("{'msg': 'two lines'}"_j, "{'msg': '  '}"_j));
    EXPECT_THAT(history(), IsEmpty());
}

TEST_F(CustomChatTest, TheSwitchStopsReceivingButNotSending) {
    open();
    say("p1", "before");
    tap("customChatOnOff");
    say("p1", "after");
    EXPECT_FALSE(gs().isCustomChat);
    EXPECT_THAT(history(), ElementsAre("before"));
    typeInto("chatInputField", "still here");
    tap("onChatSend");
    EXPECT_EQ(sent("sendCustomMsg").size(), 1);
}

TEST_F(CustomChatTest, ABubbleShowsItsSenderAndItsAge) {
    Clock::setDate(*parseDate("2024-03-05T12:00:00Z"));
    open();
    // The offset counts: 13:00 at +02:00 is 11:00 universal time, one hour before the clock set
    // above. The next message's time cannot be read, so its bubble gets no age line.
    say("me", "mine", "2024-03-05T13:00:00+02:00");
    say("p2", "theirs", "yesterday");
    // A blank message gets no row when it arrives, although the player may send one. That is why
    // the stranger's row below has index 2.
    say("p2", "  ");
    say("stranger", "faceless");
    EXPECT_THAT(history(), ElementsAre("mine \n1 hour(s) ago", "theirs", "faceless"));
    // The player's own picture sits right of the bubble's centre, those of others left of it.
    EXPECT_GT(bubble(0).find("picture").position().x, 0);
    EXPECT_LT(bubble(1).find("picture").position().x, 0);
    EXPECT_EQ(bubble(1).find<Picture>("icon").sprite().path(), "Avatars/2");
    EXPECT_EQ(bubble(2).find<Picture>("icon").sprite().path(), "no-avatar");
}

TEST_F(CustomChatTest, AnyTextArrivesUnchangedAndStaysInItsBubble) {
    // Mixed scripts, right-to-left text, a word of 5000 letters with no place to break, and markup
    // that has to stay plain text.
    const Names messages{"Привет γειά 你好 🎉", "مرحبا بالجميع", std::string(5000, 'W'),
                         "</i><size=200><img src='http://a.test/x'>&amp; {} <h1>big"};
    Clock::setDate(*parseDate("2024-03-05T12:00:00Z"));
    open();
    for (const std::string& message : messages) {
        say("p1", message, "2024-03-05T12:00:00Z");
        const Node row = list().content().children().back();
        const Label text = row.find<Label>("message");
        EXPECT_EQ(text.text(), message + " \nJust now");
        EXPECT_LT(text.size().x, list().size().x);
        // Checks both directions: the 5000 letters must wrap into a tall bubble, and the short
        // texts must stay low, which the third tag pair's size=200 would spoil if it were obeyed.
        EXPECT_EQ(text.size().y > 100, message.size() > 1000);

        // Positions are centres and y grows upwards, so half the height is subtracted to get the
        // lower edge. The comparison below leaves one unit of slack.
        const double bottom = row.worldPosition().y - row.size().y / 2;
        EXPECT_GE(bottom + 1, list().worldPosition().y - list().size().y / 2) << "the newest is out of sight";
    }
    EXPECT_TRUE(canTap("onChatSend"));
}

TEST_F(CustomChatTest, EveryScriptThatPlayersWriteHasAFont) {
    // Without one, a message arrives whole and shows as empty boxes.
    for (const QFontDatabase::WritingSystem script :
         {QFontDatabase::Latin, QFontDatabase::Cyrillic, QFontDatabase::Greek, QFontDatabase::Arabic,
          QFontDatabase::Devanagari, QFontDatabase::Gurmukhi, QFontDatabase::SimplifiedChinese, QFontDatabase::Japanese,
          QFontDatabase::Korean})
        EXPECT_FALSE(QFontDatabase::families(script).isEmpty())
            << QFontDatabase::writingSystemName(script).toStdString();
}

TEST_F(CustomChatTest, EveryButtonOfThePrivateSheetOnlyClosesIt) {
    const auto sheet = create<PrivateMessageUI>(table().popups);
    // Drops what was sent so far, so that the check after the loop covers the three buttons alone.
    // One sheet serves all passes, because closing only makes it inactive.
    forgetSent();
    for (const std::string_view button : {"close", "send", "all"}) {
        sheet->OpenScreen(2);
        step(0.7s);
        EXPECT_FALSE(ads->bannerVisible);
        tap(button);
        step(0.7s);
        EXPECT_FALSE(sheet->node().active());
        EXPECT_TRUE(ads->bannerVisible);
    }
    EXPECT_THAT(sentNames(), IsEmpty());
}

TEST_F(CustomChatTest, BlastsRepeatEvenWithSoundOff) {
    gs().isSound = false;
    sounds.clear();
    const auto blasts = create<BlastAudio>(table().node());
    // In elapsed time: silence up to 1.2 s, one burst by 3.7 s, destruction at 3.9 s. Three
    // seconds later the total is two, so the repetition ended with the object.
    step(1.2s);
    EXPECT_THAT(sounds, IsEmpty());
    step(2.5s);
    EXPECT_THAT(sounds, ElementsAre("burst"));
    step(0.2s);
    blasts->destroy();
    step(3s);
    EXPECT_THAT(sounds, ElementsAre("burst", "burst"));
}

} // namespace
} // namespace zorvat
