/*
 * Drives the probe against small scenes written in QML. Each test builds a tree, then reads it
 * back as the list of items a player could see, or presses something and looks at what the
 * handlers heard. The lists are compared whole and in order, so an extra, missing or reordered
 * item fails as well. Where a scroll, a dropdown or a deletion needs time, the test steps the
 * clock before it looks again.
 */
#include "engine/engine.h"
#include "support/screen_test.h"

#include <gtest/gtest-spi.h>

namespace zorvat {

namespace {

using Texts = std::vector<std::string>;

// Counts as a screen, so the probe names it as the owner of what lies inside, and keeps the action
// ids in the order they arrive.
struct Recorder : Component {
    bool isScreen() const override { return true; }
    void onAction(std::string_view id) override { actions.emplace_back(id); }
    Texts actions;
};

// Not a screen, so the probe reports it as the cell of an item and leaves the screen's name alone.
struct Row : Component {};

using ProbeTest = ScreenTest;

TEST_F(ProbeTest, SeesOnlyWhatAPlayerCanBackToFront) {
    const Node root = fromQml(R"(Item {
        anchors.fill: parent
        Label { text: "front"; z: 1 }
        Label { text: "back" }
        Label { objectName: "styled" }
        Label { text: "off the window"; x: -500 }
        Item { visible: false; Label { text: "hidden" } }
        Item { opacity: 0; Label { text: "faded" } }
        Item { scale: 0; Label { text: "shrunk" } }
        ScrollView {
            y: 100; width: 200; height: 60; spacing: 0
            Label { text: "whole"; height: 40 }
            Label { text: "half"; height: 40 }
            Label { text: "scrolled out"; height: 40 }
        }
    })");
    // The tag in the pattern is markup and vanishes from the text, while the one in the argument
    // is escaped and stays, so the label reads "<i>!".
    root.find<Label>("styled").setMarkup(Markup("<b>{}</b>!", "<i>"));

    // "front" is declared first but has z 1, so it comes last.
    EXPECT_EQ(texts(), (Texts{"back", "<i>!", "whole", "half", "front"}));
    // The view is 60 high and "whole" takes 40 of it, which leaves 20 of the 40 of "half".
    EXPECT_EQ(find("half").value().rect.height(), 20);
    // Looking beyond the window adds the label at x -500 and nothing else: hidden, faded, shrunk
    // and scrolled-out items stay out.
    const auto beyondWindow = Probe::look(true);
    EXPECT_TRUE(std::ranges::any_of(beyondWindow, [](const Seen& seen) { return seen.text == "off the window"; }));
    EXPECT_EQ(beyondWindow.size(), Probe::look().size() + 1);

    // The content is 120 high in a view of 60, so this drag of 130 scrolls it to its end at 60.
    // "whole" (0 to 40) is then gone and "scrolled out" (80 to 120) shows.
    Probe::drag({20, 150}, {20, 20});
    step(1s);
    EXPECT_TRUE(sees("scrolled out"));
    EXPECT_FALSE(sees("whole"));
}

TEST_F(ProbeTest, AButtonIsOneItemThatNamesItsOwnersAndTakesTaps) {
    const Node root = fromQml(R"(Item {
        anchors.fill: parent
        GameButton { action: "play"; text: "Play" }
        Tappable {
            objectName: "row"; action: "open"; y: 100; width: 200; height: 60
            Label { objectName: "chips"; text: "500" }
            Label { text: "Ann"; x: 100 }
        }
    })");
    const auto screen = attach<Recorder>(root);
    EXPECT_EQ(texts(), (Texts{"Play", "Ann", "500"}));

    // The label "chips" has no action of its own, so a tap on it lands on the row around it and
    // gives "open". The tap with a count of 2 gives "play" twice.
    tap("Play");
    tap("chips");
    Probe::tap(find("play").value().at, 2);
    EXPECT_EQ(screen->actions, (Texts{"play", "open", "play", "play"}));

    // With a component on the row itself, the same label has a nearer owner as its cell and keeps
    // its screen.
    attach<Row>(root.find("row"));
    const Seen chips = find("chips").value();
    EXPECT_TRUE(chips.screen.ends_with("Recorder"));
    EXPECT_TRUE(chips.cell.ends_with("Row"));
}

TEST_F(ProbeTest, WhatAPressCannotReachIsDisabled) {
    const Node root = fromQml(R"(Item {
        anchors.fill: parent
        GameButton { action: "play" }
        GameButton { action: "off"; y: 100; enabled: false }
        Label { text: "note"; y: 200 }
        Popup { objectName: "dialog"; title: "Wait" }
    })");
    // The popup lies over the whole scene, so only what belongs to it can be reached.
    EXPECT_TRUE(canTap("close"));
    EXPECT_TRUE(canTap("Wait"));
    EXPECT_FALSE(canTap("play"));
    EXPECT_FALSE(canTap("note"));
    // The macro runs its statement outside the test object, so the statement can use no local
    // variable or non-static member.
    EXPECT_FATAL_FAILURE(tap("play"), "No enabled \"play\"");

    // Without the dialog "play" is free again, while "off" stays disabled by its own property.
    root.find("dialog").destroy();
    EXPECT_TRUE(canTap("play"));
    EXPECT_FALSE(canTap("off"));

    Stage::setInputEnabled(false);
    EXPECT_FALSE(canTap("play"));
}

TEST_F(ProbeTest, ListsEachFaceOnceAndReachesCardsInAHand) {
    const Node root = fromQml(R"(Item {
        anchors.fill: parent
        component Card: Item {
            id: card
            property string cardName
            property bool playable: true
            width: 120; height: 160
            Picture { anchors.fill: parent; source: "Cards/k-1" }
            PointerArea { objectName: "grip " + card.cardName; anchors.fill: parent }
        }
        Card { cardName: "k-1-0" }
        Card { cardName: "k-1-1"; x: 23; playable: false }
        Card { x: 300 }
        Picture { x: 500; width: 120; height: 160; source: "Cards/c-7" }
        Picture { x: 700; width: 120; height: 160; source: "coin" }
    })");
    // Each item seen adds an entry, even an empty one, so the comparison also proves that nothing
    // else is listed. A card's picture adds no second entry, a card without a name is left out,
    // and a bare picture from the Cards folder is named after its source.
    Texts cards;
    for (const Seen& seen : Probe::look())
        cards.push_back(seen.card);
    EXPECT_EQ(cards, (Texts{"k-1-0", "k-1-1", "c-7"}));
    // The rectangle is the whole card, although the next one covers it from x 23 on.
    EXPECT_EQ(find("k-1-0").value().rect, QRectF(0, 0, 120, 160));
    EXPECT_FALSE(canTap("k-1-1"));

    int clicks = 0;
    root.find<PointerArea>("grip k-1-0").onClick([&] { ++clicks; });
    // The card's centre (60, 80) lies under the second card, so the tap must land in the strip of
    // 23 pixels that is left free.
    tap("k-1-0");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ProbeTest, ChoosesFromADropdown) {
    const Node root = fromQml(R"(Item { Dropdown { objectName: "city"; model: ["Pune", "Agra"] } })");
    const auto screen = attach<Recorder>(root);
    EXPECT_EQ(texts(), Texts{"Pune"});

    tap("city");
    // The open list counts as part of the screen that holds the dropdown, so its entries are found
    // under that screen's name.
    tap("Agra", screen->className());
    step(1s);
    EXPECT_EQ(texts(), Texts{"Agra"});
}

TEST_F(ProbeTest, TypesAndPressesKeys) {
    const Node root = fromQml(R"(Item { InputField { objectName: "name"; text: "Guest" } })");
    Texts heard;
    Owner owner;
    owner.listen(Stage::onBackKey, [&] { heard.push_back("back"); });
    root.find<InputField>("name").onSubmit([&] { heard.push_back("submit"); });

    // Typing replaces "Guest" instead of adding to it. The card symbol takes two UTF-16 units, so
    // it also shows that such a pair arrives whole.
    typeInto("name", "Zoë 🂡");
    Probe::key("enter");
    pressBack();
    EXPECT_EQ(texts(), Texts{"Zoë 🂡"});
    EXPECT_EQ(heard, (Texts{"submit", "back"}));
}

TEST_F(ProbeTest, CountsObjectsAsTheyComeAndGo) {
    const int before = Probe::objectCount();
    const Node root = fromQml("Item { Item { visible: false } Item {} }");
    // The root and both children count, the invisible one too.
    EXPECT_EQ(Probe::objectCount(), before + 3);
    root.destroy();
    // Gives a deferred deletion the time to run before the count.
    step(0.1s);
    EXPECT_EQ(Probe::objectCount(), before);
}

} // namespace

} // namespace zorvat
