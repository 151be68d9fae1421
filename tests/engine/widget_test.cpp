/*
 * Checks the widgets in a real window: what they draw, by reading pixels from a grabbed frame, and
 * what they report, by collecting the words their handlers write. Widgets are built from template
 * text and found by name; taps, typing and drags then act as the player, while setters act as the
 * game. The difference between the two runs through the tests of the form controls. Opening a list
 * or moving rows takes frames, so the clock is stepped before the result is used.
 */
#include "drive/probe.h"
#include "engine/quick/picture_item.h"
#include "support/screen_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <private/qquickitem_p.h>

#include <array>

namespace zorvat {
namespace {

using testing::ElementsAre;

class WidgetTest : public ScreenTest {
protected:
    // The widget sits inside an Item because it is looked up by name from that root. Doubled
    // braces are literal ones for fmt.
    template <class Widget>
    static Widget make(std::string_view type, std::string_view properties) {
        const auto source = fmt::format("Item {{ {} {{ objectName: 'it'; {} }} }}", type, properties);
        return fromQml(source).find<Widget>("it");
    }
};

TEST_F(WidgetTest, OutsideTextIsShownLiterallyAndFetchesNothing) {
    // Stands in for a remote host: if the image tag were followed, a connection would be left
    // pending here.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const std::string hostile = fmt::format("<img src=\"http://127.0.0.1:{}/a.png\"><b>{{}}&amp;", server.serverPort());
    const auto label = make<Label>("Label", "");
    const auto width = [&] { return label.item()->implicitWidth(); };

    label.setText(hostile);
    // The reference for text shown as it is. Colour must not change this width by more than
    // rounding, whereas tags taken seriously would drop out of it.
    const double literalWidth = width();
    label.setMarkup(Markup("<color=#FF000080>{}</color>", hostile));
    EXPECT_NEAR(width(), literalWidth, 2);
    EXPECT_EQ(label.text(), hostile);
    label.setMarkup(Markup("<size=60>{}</size>", hostile));
    EXPECT_GT(width(), literalWidth * 1.5);
    // Plain text after markup must lose the larger size, down to the same width.
    label.setText(hostile);
    EXPECT_EQ(width(), literalWidth);

    int polls = 0;
    EXPECT_TRUE(waitFor([&] { return ++polls > 200; }));
    EXPECT_FALSE(server.hasPendingConnections());
}

TEST_F(WidgetTest, MarkupTranslatesItsOwnTagsOnly) {
    const Markup markup("<color=#11223344><b>{}</b></color> 1<2\n<u>", 7);
    // The colour's opacity moves from the end to the front, as Qt writes it, so 11223344 becomes
    // 44112233. A sign or tag outside the known pairs is escaped, such as the lone <u>, and stays
    // readable in the plain text.
    EXPECT_EQ(markup.html(), "<font color=\"#44112233\"><b>7</b></font> 1&lt;2<br>&lt;u&gt;");
    EXPECT_EQ(markup.plain(), "7 1<2\n<u>");
}

TEST_F(WidgetTest, APictureIsTintedMaskedAndFilledWithoutShaders) {
    // Rasterised as the frame is drawn, and ahead of it on other threads.
    for (const bool isAhead : {false, true}) {
        SCOPED_TRACE(isAhead ? "ahead" : "in the frame");
        QImage white(8, 8, QImage::Format_RGB32);
        white.fill(Qt::white);
        const auto picture = make<Picture>("Picture", "width: 100; height: 100; round: true");
        picture.setSprite(Sprite::fromBytes(Sprite(white).png()));
        picture.setTint({1, 0, 0, 1});
        picture.setFill(0.5);
        if (isAhead)
            PictureItem::drawAhead();

        const QImage shot = Stage::window().grabWindow();
        // Half filled, the picture keeps its right half, where white times the tint gives red. The
        // point 97, 3 is outside the circle of radius 50, so the window shows through.
        EXPECT_EQ(shot.pixelColor(75, 50), Qt::red);
        EXPECT_EQ(shot.pixelColor(25, 50), Stage::window().color());
        EXPECT_EQ(shot.pixelColor(97, 3), Stage::window().color());
        picture.destroy();
    }
}

TEST_F(WidgetTest, APatternIsTiledIntoThePictureAsAnImageWouldTileIt) {
    // Odd and even sizes, since the tiles start from the middle.
    const std::array<QRect, 2> places{QRect(0, 0, 200, 100), QRect(0, 120, 173, 91)};
    std::string pairs;
    for (const QRect& at : places) {
        // On the left an Image tiles the pattern over the plain backdrop, as the reference; on the
        // right, 10 further on, one Picture does both. The two must match pixel for pixel.
        pairs += fmt::format(R"(
            Picture {{ y: {1}; width: {2}; height: {3}; source: "backdrop"; fit: Picture.Stretch }}
            Image {{ y: {1}; width: {2}; height: {3}; source: Engine.assetUrl("pictures/pattern.png"); fillMode: Image.Tile }}
            Picture {{ x: {0}; y: {1}; width: {2}; height: {3}; source: "backdrop"; pattern: "pattern"; fit: Picture.Stretch }})",
                             at.width() + 10, at.y(), at.width(), at.height());
    }
    fromQml(fmt::format("import Zorvat.Engine\nItem {{ {} }}", pairs));

    const QImage shot = Stage::window().grabWindow();
    for (const QRect& at : places)
        EXPECT_EQ(shot.copy(at), shot.copy(at.translated(at.width() + 10, 0))) << at.width() << "x" << at.height();
}

TEST_F(WidgetTest, AHiddenPictureHoldsNoTextureAndIsDrawnAgainWhenShown) {
    const Node screen = fromQml("Item { Picture { objectName: 'it'; width: 100; height: 100; source: 'coin' } }");
    const Picture picture = screen.find<Picture>("it");
    // The scene graph updates this node while a frame is drawn, so it tells the truth only after a
    // grab; that is why the checks below read the middle pixel first.
    const auto hasTexture = [&] { return QQuickItemPrivate::get(picture.item())->paintNode != nullptr; };
    const auto drawnMiddle = [] { return Stage::window().grabWindow().pixelColor(50, 50); };

    const QColor shown = drawnMiddle();
    EXPECT_NE(shown, Stage::window().color());
    EXPECT_TRUE(hasTexture());
    screen.hide();
    EXPECT_EQ(drawnMiddle(), Stage::window().color());
    EXPECT_FALSE(hasTexture());
    screen.show();
    EXPECT_EQ(drawnMiddle(), shown);
    EXPECT_TRUE(hasTexture());
}

TEST_F(WidgetTest, SpritesComeInNaturalOrderAndOnlyFromRasterBytes) {
    const auto avatars = Sprite::folder("Avatars");
    ASSERT_EQ(avatars.size(), 100);
    // Sorted as text, "10" would come before "2" and take its place.
    EXPECT_EQ(avatars[2].name(), "2");
    EXPECT_EQ(avatars[10].name(), "10");

    EXPECT_FALSE(Sprite::fromBytes("no picture"));
    // The coin's drawing is a valid file, but a vector one, and is refused as bytes although the
    // same sprite can be had by name.
    EXPECT_FALSE(Sprite::fromBytes(Files::read(Files::assets() / "pictures/coin.svg").value()));
    EXPECT_EQ(Sprite::fromBytes(Sprite::named("coin").scaled(30, 20).png()).size(), (Vec2{30, 20}));
}

TEST_F(WidgetTest, HandlersHearThePlayerButNotTheSetters) {
    const Node form = fromQml(R"(Column {
        spacing: 20
        Toggle { objectName: "toggle" }
        Slider { objectName: "slider"; width: 400 }
        InputField { objectName: "field"; width: 400 }
        Dropdown { objectName: "dropdown"; width: 400 }
    })");
    const auto toggle = form.find<Toggle>("toggle");
    const auto slider = form.find<Slider>("slider");
    const auto field = form.find<InputField>("field");
    const auto dropdown = form.find<Dropdown>("dropdown");
    std::vector<std::string> heard;
    toggle.onChange([&](bool on) { heard.push_back(fmt::to_string(on)); });
    slider.onChange([&](double value) { heard.push_back(fmt::to_string(value)); });
    field.onChange([&] { heard.push_back(field.text()); });
    dropdown.onChange([&](int) { heard.push_back(dropdown.text()); });

    toggle.setOn(true);
    slider.setRange(0, 4, 1);
    slider.setValue(4);
    field.setText("old");
    field.setText("");
    dropdown.setOptions({"one", "two", "three"});
    // An index beyond the end is brought back to the last option.
    dropdown.setIndex(9);
    EXPECT_EQ(dropdown.text(), "three");

    tap("toggle");
    // The tap lands in the middle of the range from 0 to 4, hence "2". The toggle had been set on,
    // so its tap reports false.
    tap("slider");
    typeInto("field", "é");
    tap("dropdown");
    step(1s);
    tap("two");
    EXPECT_THAT(heard, ElementsAre("false", "2", "é", "two"));

    // The back key closes an open list, and only the list.
    int backs = 0;
    Owner screen;
    screen.listen(Stage::onBackKey, [&] { ++backs; });
    tap("dropdown");
    step(1s);
    EXPECT_TRUE(canTap("one"));
    pressBack();
    step(1s);
    EXPECT_FALSE(canTap("one"));
    EXPECT_EQ(backs, 0);
    // With the list closed, the same key now reaches the screen.
    pressBack();
    EXPECT_EQ(backs, 1);
}

TEST_F(WidgetTest, ADropdownChangesWithItsValueAndHearsEveryPick) {
    const Node form = fromQml(R"(Column { Dropdown { objectName: "dropdown"; width: 400 } })");
    const auto dropdown = form.find<Dropdown>("dropdown");
    std::vector<std::string> changes;
    std::vector<std::string> picks;
    dropdown.onChange([&](int) { changes.push_back(dropdown.text()); });
    dropdown.onPick([&](int) { picks.push_back(dropdown.text()); });
    const auto choose = [&](std::string_view option) {
        tap("dropdown");
        step(1s);
        tap(option);
        step(1s);
    };

    dropdown.setOptions({"one", "two", "three"});
    choose("two");
    choose("two");
    // What the engine sets is no change, but it is where the next pick starts from.
    dropdown.setIndex(0);
    choose("two");
    // New options put the choice back to the first without a report. That is why picking "one"
    // next counts as a pick but not as a change.
    dropdown.setOptions({"one", "two"});
    choose("one");
    choose("two");
    EXPECT_THAT(changes, ElementsAre("two", "two", "two"));
    EXPECT_THAT(picks, ElementsAre("two", "two", "two", "one", "two"));
}

TEST_F(WidgetTest, AFieldOutOfUseShowsTheStartOfALongText) {
    const Node form = fromQml(R"(Column {
        spacing: 20
        InputField { objectName: "field"; width: 240 }
        InputField { objectName: "other"; width: 240 }
    })");
    const auto field = form.find<InputField>("field");
    // Where the first letter stands: it moves left, out of the field, as a long text scrolls to
    // its end.
    const auto firstLetterAt = [&] {
        QRectF place;
        QMetaObject::invokeMethod(field.item(), "positionToRectangle", Q_RETURN_ARG(QRectF, place), Q_ARG(int, 0));
        return place.x();
    };
    const double start = firstLetterAt();
    const std::string longText = "The Knights of the Round Table and their squires";

    // While it is typed, the end shows; once the player moves on, the start does.
    typeInto("field", longText);
    EXPECT_LT(firstLetterAt(), start - 100);
    tap("other");
    EXPECT_EQ(firstLetterAt(), start);
    EXPECT_EQ(field.text(), longText);

    field.setText(longText + " again");
    EXPECT_EQ(firstLetterAt(), start);

    // A field that the game opens for editing takes the player's words at its end.
    field.focus();
    Probe::type("!");
    EXPECT_EQ(field.text(), longText + " again!");
}

TEST_F(WidgetTest, APointerEntersOverlappingAreasWhetherPressedOrNot) {
    const Node hand = fromQml(R"(Item {
        PointerArea { objectName: "a"; width: 100; height: 100 }
        PointerArea { objectName: "b"; x: 50; width: 100; height: 100 }
    })");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b"}) {
        const auto area = hand.find<PointerArea>(name);
        // The name is copied, since the handlers are called after the loop has ended.
        area.onEnter([&heard, name] { heard.push_back("enter " + name); });
        area.onClick([&heard, name] { heard.push_back("click " + name); });
        area.onDragEnd([&heard, name] { heard.push_back("drag " + name); });
    }
    // Both areas cover this point; the later one lies on top and alone hears the tap.
    Probe::tap({75, 50});
    // Pressed on the first area and released over the second: the second is entered although the
    // button is down, the end of the drag goes to the first, and no click follows.
    Probe::drag({25, 50}, {125, 50});
    Stage::setInputEnabled(false);
    Probe::tap({25, 50});
    EXPECT_THAT(heard, ElementsAre("enter b", "click b", "enter a", "enter b", "drag a"));
}

TEST_F(WidgetTest, ALazyListHoldsOnlyTheRowsInView) {
    const auto list = make<LazyList>("LazyList", "width: 400; height: 300; rowHeight: 60");
    std::map<int, Node> rows;
    // Entries stay in the map for good, but their nodes turn false once the list has destroyed
    // them, so this counts the rows still alive.
    const auto existing = [&] { return std::ranges::count_if(rows, [](const auto& row) { return bool(row.second); }); };
    list.setRows(1000, [&](const Node& slot, int index) { rows[index] = Node::create("ListRow", slot); });
    step(0.1s);
    EXPECT_TRUE(rows[0].visible());

    // At 60 a row this puts row 500 at the top. Five rows fit into the height of 300; the limits
    // leave room for some kept ready beyond the edges.
    list.item()->setProperty("contentY", 30'000);
    step(0.1s);
    EXPECT_FALSE(rows[0]);
    EXPECT_GT(existing(), 3);
    EXPECT_LT(existing(), 20);

    list.clear();
    step(0.1s);
    EXPECT_EQ(existing(), 0);
}

} // namespace
} // namespace zorvat
