/*
 * Checks how pictures and texts appear on the stage, by reading pixels from screenshots and sizes
 * from labels. Sprites are shown from small SVG files whose colours tell which part of the drawing
 * landed where, including sprites that were hidden or drawn ahead of time. Labels and text blocks
 * are measured to see how they shrink, wrap and push their neighbours, and are followed through
 * changes of language. Positions are given in canvas units, and a screenshot has half as many
 * pixels each way.
 */
#include <gmock/gmock.h>

#include <QFontMetricsF>
#include <QTemporaryFile>

#include "engine/text.h"
#include "support/stage_fixture.h"
#include "view/drawing/label.h"
#include "view/drawing/sprite.h"
#include "view/drawing/text_block.h"

namespace tarvelon {
namespace {

using Drawing = StageFixture;

/// A white drawing with a red band down its left fifth.
class Flag {
public:
    // Closing the file writes the drawing out before a sprite reads it by its path. The file is
    // removed together with this object, so a Flag has to outlive the sprites that show it.
    Flag() {
        _file.open();
        _file.write(R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/>
                       <rect width="20" height="100" fill="#f00"/></svg>)");
        _file.close();
    }

    std::string Path() const { return _file.fileName().toStdString(); }

private:
    QTemporaryFile _file;
};

TEST_F(Drawing, ASpriteShowsItsDrawingAsItIsSetUp) {
    const Flag flag;
    const QRgb nothing = host.Window().color().rgb();
    const QRgb red = 0xFFFF0000;
    const QRgb white = 0xFFFFFFFF;
    // The square drawing fits into 400 x 200 as 200 x 200 in the middle, from x 100 to 300, with
    // its red band from 100 to 140. Stretched, the band reaches from 0 to 80. A border of 30 keeps
    // the edge at its own size, so the band ends at 20 and 60 is white. Filled to half, the
    // picture stops at 200; filled vertically to 0.3, it shows the lowest 60 units.
    const struct {
        const char* setUp;
        QPoint at;
        QRgb seen;
    } cases[] = {
        {"", {10, 100}, nothing},
        {"", {110, 100}, red},
        {"fit: Sprite.Stretch", {60, 100}, red},
        {"border: 30", {60, 100}, white},
        {"border: 30", {10, 100}, red},
        {"border: 30; mirrored: true", {390, 100}, red},
        {"tint: '#00f'", {200, 100}, 0xFF0000FF},
        {"grey: true", {110, 100}, 0xFF575757},
        {"glow: 1", {110, 100}, 0xFFFFF3B8},
        {"fillAmount: 0.5", {190, 100}, white},
        {"fillAmount: 0.5", {210, 100}, nothing},
        {"fillAmount: 0.3; fillMode: Sprite.Vertical", {200, 190}, white},
        {"fillAmount: 0.3; fillMode: Sprite.Radial", {250, 50}, white},
        {"fillAmount: 0.3; fillMode: Sprite.Radial", {180, 50}, nothing},
    };
    for (const auto& [setUp, at, seen] : cases) {
        QQuickItem* sprite =
            Show(fmt::format("Sprite {{ width: 400; height: 200; source: '{}'; {} }}", flag.Path(), setUp));
        EXPECT_EQ(host.Screenshot().pixel(at / 2), seen) << setUp;
        // Removed before the next case, so that no earlier sprite shows through where this one
        // draws nothing.
        Destroy(sprite);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

// A script may set the size that the window has already, as a loop over several sizes does.
TEST_F(Drawing, AWindowSetToTheSizeItHasStillShowsAllOfItsPicture) {
    const Flag flag;
    Show(fmt::format("Sprite {{ width: 400; height: 200; source: '{}' }}", flag.Path()));
    const QImage before = host.Screenshot().copy();
    host.Resize(before.size());
    // Compares the whole picture, since a window drawn in part would still match at single points.
    EXPECT_TRUE(host.Screenshot() == before);
}

TEST_F(Drawing, APictureThatWasPutOffIsThereInTheFrameThatRevealsIt) {
    QTemporaryFile square;
    ASSERT_TRUE(square.open());
    square.write(R"(<svg viewBox="0 0 1 1"><rect width="1" height="1" fill="#f00"/></svg>)");
    square.close();

    // More than a frame makes unasked; the last is the widest, and large enough to be drawn in bands.
    for (const auto& [hiding, shown] : {std::pair("x", 0), {"opacity", 1}}) {
        // One number hides the stack in both ways: at x -4000 it lies outside the window, and an
        // opacity below 0 is taken as 0. The widths run from 220 to 220 + 20 * 29 = 800.
        QQuickItem* stack =
            Show(fmt::format("Item {{ {}: -4000; Repeater {{ model: 30; "
                             "Sprite {{ width: 220 + 20 * index; height: width; source: '{}' }} }} }}",
                             hiding, square.fileName().toStdString()));
        // Draws a frame with the stack hidden, so that its pictures have had their chance to be
        // put off before they are revealed.
        host.Screenshot();
        stack->setProperty(hiding, shown);
        // The last sprite lies on top and is 800 units square, which is 400 pixels. One missing
        // band or a frame's delay would leave a pixel in this square that is not red.
        QImage red(400, 400, QImage::Format_RGB32);
        red.fill(Qt::red);
        EXPECT_TRUE(host.Screenshot().copy(red.rect()) == red) << hiding;
        Destroy(stack);
    }
}

TEST_F(Drawing, APictureDrawnAheadIsShownAsItIsWhenRevealed) {
    const Flag flag;
    const QRgb nothing = host.Window().color().rgb();
    // Each row changes something after the picture was made, so the old picture must not be shown.
    // At width 100 the stretched band ends at 20, which makes 60 white, and 150 is outside the
    // sprite. The first row changes nothing and shows the picture as it was prepared.
    const struct {
        const char* property;
        QVariant value;
        QPoint at;
        QRgb seen;
    } changesMeanwhile[] = {
        {"", {}, {60, 100}, 0xFFFF0000},
        {"grey", true, {60, 100}, 0xFF575757},
        {"tint", QColor(Qt::blue), {200, 100}, 0xFF0000FF},
        {"width", 100, {60, 100}, 0xFFFFFFFF},
        {"width", 100, {150, 100}, nothing},
        {"source", "", {60, 100}, nothing},
    };
    for (const auto& [property, value, at, seen] : changesMeanwhile) {
        auto* sprite =
            Show<Sprite>(fmt::format("Sprite {{ visible: false; width: 400; height: 200; "
                                     "fit: Sprite.Stretch; source: '{}' }}",
                                     flag.Path()));
        sprite->DrawAhead();
        // Waits for the drawing to be complete, so the change below meets a finished picture and
        // not one still in the making.
        stage.Drawings().FinishAhead();
        if (*property) {
            sprite->setProperty(property, value);
        }
        sprite->setVisible(true);
        EXPECT_EQ(host.Screenshot().pixel(at / 2), seen) << property;
        Destroy(sprite);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Drawing, ALabelShrinksOrWrapsToFit) {
    // A line of size 40 is 50 high. At 300 the text still counts as fitting on one line, while 100
    // is too narrow for it. When wrapped, the label asks for two lines, 100, even in a box 50
    // high, and does not count as overflowing there.
    const struct {
        const char* box;
        bool overflows;
        int lines;
    } cases[] = {{"", false, 1},
                 {"width: 300", false, 1},
                 {"width: 100", true, 1},
                 {"width: 300; wrap: true", false, 2},
                 {"width: 300; height: 50; wrap: true", false, 2}};
    for (const auto& [box, overflows, lines] : cases) {
        const auto* label = Show<Label>(fmt::format("Label {{ size: 40; text: 'A lantern on the road'; {} }}", box));
        EXPECT_EQ(label->Overflows(), overflows) << box;
        EXPECT_EQ(label->implicitHeight(), 50 * lines) << box;
    }
}

TEST_F(Drawing, RowsMakeRoomForALabelAsSoonAsItsTextChanges) {
    const QQuickItem* rows = Show(R"(Row {
        spacing: 10
        Row { id: inner; spacing: 5; Label { id: number; text: "7" } Label { id: unit; text: "lanterns" } }
        Label { id: after; text: "lit" }
    })");
    auto* number = ById<Label>(rows, "number");
    // No frame is stepped after this, so both rows must already have moved when the positions are
    // read. The change passes through two levels: the unit shifts inside the inner row, and the
    // wider inner row shifts the label after it.
    number->SetText("7 000");
    // Placed before the frame is drawn, so that drawing it asks for no other frame.
    EXPECT_EQ(ById(rows, "unit")->x(), number->width() + 5);
    EXPECT_EQ(ById(rows, "after")->x(), ById(rows, "inner")->width() + 10);
}

TEST_F(Drawing, AWrappedTextEndsOnALoneWordOnlyWhereNoNarrowerLinesHelp) {
    QFont font;
    font.setPixelSize(40);
    const QFontMetricsF metrics(font);
    // The width for "Each blessing adds another" would leave "hour" by itself, so the lines are
    // broken earlier and the last becomes "another hour". Two words cannot be split any better,
    // and a line break in the text stays where it was written, so the other cases keep their lone
    // or short last line.
    const struct {
        QString text;
        QString firstLine;  ///< The width is just enough for this.
        QString lastLine;
    } cases[] = {{"Each blessing adds another hour", "Each blessing adds another", "another hour"},
                 {"Humming Beehives", "Humming", "Beehives"},
                 {"Stay a while\nand rest", "Stay a while", "and rest"},
                 {"Stay\nhere", "Stay", "here"}};
    for (const auto& [text, firstLine, lastLine] : cases) {
        TextBlock block(RichText::Parse(text), font, 50, Qt::AlignHCenter);
        // The extra unit keeps rounding from pushing the last word of the first line over the
        // edge.
        const QSizeF size = block.Arrange(metrics.horizontalAdvance(firstLine) + 1);
        // The text has a single style, so its first span covers all of it and has one box for each
        // line; the last box is therefore the last line.
        const std::vector<QRectF> lines = block.Boxes(block.Spans().front());
        EXPECT_EQ(size.height(), 50 * 2) << text.toStdString();
        EXPECT_NEAR(lines.back().width(), metrics.horizontalAdvance(lastLine), 2) << text.toStdString();
    }
}

TEST_F(Drawing, ALabelFollowsTheLanguageUntilItIsGivenAText) {
    auto* label = Show<Label>("Label {}");
    label->SetKey("level", {"7"});
    // The new text is in place before the language is switched, because the switch is what makes
    // the label look its key up again.
    strings.texts["level"] = "Stufe {0}";
    strings.SetSelectedLocale("de");
    EXPECT_EQ(label->Text(), "Stufe 7");

    // A given text cuts the label off from its key, so the switch back to English leaves it alone.
    label->SetText("plain");
    strings.SetSelectedLocale("en");
    EXPECT_EQ(label->Text(), "plain");
}

TEST_F(Drawing, ALabelPutsItsTextTogetherAgainInEachLanguageUntilItIsGivenAnother) {
    auto* label = Show<Label>("Label {}");
    strings.texts["decimal_separator"] = ".";
    // The label keeps the function and calls it again at each change of language. A finished
    // string would hold on to the separator of the moment it was put together.
    label->SetText([] { return "$0" + Localize("decimal_separator") + "99"; });
    EXPECT_EQ(label->Text(), "$0.99");
    strings.texts["decimal_separator"] = ",";
    strings.SetSelectedLocale("de");
    EXPECT_EQ(label->Text(), "$0,99");

    // Setting a key replaces the function, so the next change of language must bring the level and
    // not the price.
    label->SetKey("level", {"7"});
    strings.texts["level"] = "Уровень {0}";
    strings.SetSelectedLocale("ru");
    EXPECT_EQ(label->Text(), "Уровень 7");
}

TEST_F(Drawing, OnlyALinkOfALabelTakesATap) {
    auto* label =
        Show<Label>(R"(Label { text: 'Read our <link="terms"><color=#00f><u>terms of use</u></color></link>' })");
    std::vector<QString> opened;
    QObject::connect(label, &Label::linkActivated, [&](const QString& id) { opened.push_back(id); });
    // Twenty units from the left is on the plain word "Read", and twenty from the right is inside
    // the link at the end. Both taps hit the label, yet a single id arrives.
    Tap(label->mapToScene({20, 15}));
    Tap(label->mapToScene({label->width() - 20, 15}));
    EXPECT_THAT(opened, testing::ElementsAre("terms"));
}

}  // namespace
}  // namespace tarvelon
