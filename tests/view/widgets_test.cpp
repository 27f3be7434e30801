/*
 * Drives the widgets with simulated taps, drags and key events and checks the state they report
 * afterwards. Each test shows a QML snippet through the fixture, looks up the items it needs by
 * id, and acts on them. Where clicks matter they go into one counter, so the same number shows
 * that a tap clicked and that a drag did not.
 */
#include <gmock/gmock.h>

#include "support/stage_fixture.h"
#include "view/widgets/carousel.h"
#include "view/widgets/scroll_view.h"
#include "view/widgets/text_field.h"
#include "view/widgets/toggle.h"

namespace tarvelon {
namespace {

struct Widgets : StageFixture {
    void CountClicks(Button* button) {
        button->OnClick(button, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Widgets, AClickIsAPressAndAReleaseOnTheFrontmostButton) {
    auto* back = Show<Button>("Button { width: 800; height: 800; Button { id: front; width: 200; height: 200 } }");
    auto* front = ById<Button>(back, "front");
    // This button is the parent of the front one, so a press that fell through would land here,
    // even while the front one is not interactable.
    back->OnClick(back, [] { FAIL() << "The click went through"; });
    CountClicks(front);
    EXPECT_THAT(HitTest(Middle(front)), testing::ElementsAre(front, back));

    Tap(front);
    // The release at (400, 400) lies outside the 200 by 200 front button, so this press must not
    // count.
    Drag(Middle(front), Middle(back));
    front->SetInteractable(false);
    Tap(front);
    EXPECT_EQ(clicks, 1);

    front->SetInteractable(true);
    host.Press(Middle(front));
    EXPECT_TRUE(front->IsDown());
    back->setVisible(false);
    EXPECT_FALSE(front->IsDown());
}

TEST_F(Widgets, OneToggleOfAGroupIsOn) {
    const QQuickItem* row = Show(R"(Row {
        ToggleGroup { id: pages }
        Toggle { id: first; width: 99; height: 99; group: pages; isOn: true }
        Toggle { id: second; width: 99; height: 99; group: pages }
    })");
    Tap(ById(row, "second"));
    // A second tap on a toggle that is on must not leave the group with none.
    Tap(ById(row, "second"));
    EXPECT_FALSE(ById<Toggle>(row, "first")->IsOn());
    EXPECT_EQ(ById<ToggleGroup>(row, "pages")->FirstActive(), ById(row, "second"));
}

TEST_F(Widgets, DraggingAListScrollsItAndClicksNothing) {
    auto* list = Show<ScrollView>(R"(ScrollView { width: 800; height: 1000
        Column { Button { id: top; width: 800; height: 2000 } Item { id: last; width: 800; height: 100 } }
    })");
    CountClicks(ById<Button>(list, "top"));
    Drag({100, 400}, {100, 200});
    RunFor(2);
    // The finger moved only 200 pixels, so passing 300 takes a glide after the release.
    EXPECT_GT(list->Offset(), 300);
    EXPECT_EQ(clicks, 0);

    list->ScrollTo(ById(list, "last"));
    EXPECT_EQ(list->VerticalNormalizedPosition(), 0);
}

TEST_F(Widgets, ACarouselSnapsToAPage) {
    auto* carousel = Show<Carousel>(R"(Carousel { width: 1000; height: 500
        Button { id: first } Item { visible: false } Repeater { model: 2; Item {} }
    })");
    CountClicks(ById<Button>(carousel, "first"));
    // The invisible item is no page, which leaves pages 0 to 2: 40 pixels are too few to turn, and
    // the second swipe of -350 stays on the last page.
    const struct { int pixels, page; } swipes[] = {{-40, 0}, {-120, 1}, {-350, 2}, {-350, 2}, {120, 1}};
    for (const auto& [pixels, page] : swipes) {
        Drag({400, 100}, QPointF(400 + pixels, 100));
        EXPECT_TRUE(RunUntil([&] { return !carousel->IsMoving(); }));
        EXPECT_EQ(carousel->CurrentIndex(), page) << pixels;
        EXPECT_EQ(carousel->Content()->x(), -1000 * page);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ATextFieldTakesWhatIsTyped) {
    auto* field = Show<TextField>("TextField {}");
    field->SetText("w");
    Tap(field);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QCoreApplication::sendEvent(Find<QQuickItem>(field)->childItems().front(), &key);
    EXPECT_EQ(field->Text(), "w0");
}

}  // namespace
}  // namespace tarvelon
