/*
 * Runs small QML scenes built from three behaviours and checks when their steps are called, when
 * their waiting work ends and what a broken template reports. Each Probe writes its steps into a
 * diary that the fixture binds as a service, so a test reads the order of calls from one shared
 * list. QML creates the behaviours, the stage's frames drive them, and hiding or destroying an
 * item triggers the remaining steps. Because the list is shared, tests empty it before a phase
 * whose entries they want to see alone.
 */
#include "view/behaviour.h"

#include <gmock/gmock.h>

#include "support/stage_fixture.h"
#include "view/camera.h"
#include "view/drawing/label.h"

namespace tarvelon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Diary = std::vector<std::string>;

}  // namespace

class Probe : public Behaviour {
    Q_OBJECT
    TARVELON_INJECT(Behaviour)
    TARVELON_TEXT(name, {})

public:
    void Construct(Diary& diary) { _diary = &diary; }

    // Starts the same one-second wait twice, once under each owner, so that the diary shows which
    // of the two outlives hiding or destruction.
    void StartWaiting() {
        _tasks.Start(NoteLater("task"));
        _routines.Start(NoteLater("routine"));
    }

private:
    void Note(const std::string& what) { _diary->push_back(_name + what); }
    // Takes its text by value: the coroutine is suspended at the delay and reads the text after
    // the caller's argument is gone.
    Task<> NoteLater(std::string what) {
        co_await Delay(1);
        Note(what);
    }

    void Awake() override {
        // Throws before anything is noted, so a diary that stays empty proves that no later step
        // ran either.
        if (_name == "faulty") {
            throw std::runtime_error("Cannot wake");
        }
        Note("awake");
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary* _diary = nullptr;
};

class Ticker : public Behaviour {
    Q_OBJECT

public:
    int Frames() const { return _frames; }

private:
    void Update() override { ++_frames; }

    int _frames = 0;
};

class Captioned : public Behaviour {
    Q_OBJECT
    TARVELON_FIELD(Label, caption)
};

namespace {

struct Behaviours : StageFixture {
    Behaviours() {
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<Captioned>("Probes", 1, 0, "Captioned");
        qmlRegisterType<Ticker>("Probes", 1, 0, "Ticker");
        // Must come before any scene is shown, since a Probe notes through the pointer it gets in
        // Construct and that pointer starts as null.
        services.BindInstance(diary);
    }
    // Clears the stage while the diary still exists. Probes write to it from OnDisable and
    // OnDestroy, and the diary, a member of this struct, is gone before the base fixture is torn
    // down.
    ~Behaviours() override { stage.Clear(); }

    QQuickItem* ShowProbes(std::string_view qml) { return Show(qml, "import Probes"); }

    Diary diary;
};

TEST_F(Behaviours, LiveThroughTheirStepsWithChildrenAwakeFirst) {
    QQuickItem* root = ShowProbes(R"(Probe { Probe { name: "child " } Probe { name: "hidden "; visible: false } })");
    // Taking the diary's contents out leaves it empty, so the next check sees new entries alone.
    // The hidden probe has no entry, not even for waking.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("child awake", "child enable", "awake", "enable"));

    RunFor(0.1);
    root->setVisible(false);
    root->setVisible(true);
    RunFor(0.1);
    // Start is noted once, during the first frames; showing the item again brings enable but no
    // second start.
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("child start", "start", "child disable", "disable", "child enable", "enable"));

    const QPointer<QQuickItem> watched(root);
    Destroy(root);
    Step();
    // Disabling runs from the child up to the parent, as waking did, whereas destroying begins
    // with the parent.
    EXPECT_THAT(diary, ElementsAre("child disable", "disable", "destroy", "child destroy"));
    EXPECT_TRUE(watched.isNull());
}

TEST_F(Behaviours, OneWithWorkOfItsOwnDoesItOnEveryFrameWhileShown) {
    auto* ticker = qobject_cast<Ticker*>(ShowProbes(R"(Ticker { Probe { name: "idle " } })"));
    // Returns the running total, not the frames just added: 3 after three steps, still 3 after two
    // hidden ones, then 3 + 2 = 5.
    const auto framesAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
        }
        return ticker->Frames();
    };
    EXPECT_EQ(framesAfter(3), 3);
    ticker->setVisible(false);
    EXPECT_EQ(framesAfter(2), 3);
    ticker->setVisible(true);
    EXPECT_EQ(framesAfter(2), 5);
    EXPECT_THAT(diary, ElementsAre("idle awake", "idle enable", "idle start", "idle disable", "idle enable"));
}

TEST_F(Behaviours, RoutinesStopWhenHiddenAndTasksWhenDestroyed) {
    auto* hidden = qobject_cast<Probe*>(ShowProbes(R"(Probe { name: "hidden " })"));
    auto* destroyed = qobject_cast<Probe*>(ShowProbes(R"(Probe { name: "destroyed " })"));
    hidden->StartWaiting();
    destroyed->StartWaiting();
    hidden->setVisible(false);
    Destroy(destroyed);
    // Drops the entries for waking, enabling and disabling, so that what remains comes from the
    // waits. Both probes had a task and a routine pending, and the two seconds below outlast the
    // delay of one.
    diary.clear();
    RunFor(2);
    EXPECT_THAT(diary, ElementsAre("hidden task"));
}

TEST_F(Behaviours, OneThatFailsToWakeStaysAsleep) {
    ShowProbes(R"(Probe { name: "faulty" })");
    RunFor(0.1);
    EXPECT_THAT(diary, testing::IsEmpty());
    EXPECT_THAT(errors, ElementsAre("Cannot wake"));
}

TEST_F(Behaviours, DelegatesMadeLaterAreInjectedToo) {
    QQuickItem* root = ShowProbes("Item { id: root; property int n; Repeater { model: root.n; Probe {} } }");
    root->setProperty("n", 1);
    // Checked without a step in between: the delegate has woken and been enabled by the time
    // setProperty returns.
    EXPECT_THAT(diary, ElementsAre("awake", "enable"));
}

TEST_F(Behaviours, AFaultyTemplateNamesItsFileAndField) {
    // The second text is what the message must contain: the field left unset, the misspelt
    // reference or property, or, where a Sprite is given for the caption, the type that the field
    // wants.
    const struct {
        const char *qml, *named;
    } cases[] = {
        {"Captioned {}", "caption"},
        {"Item { Captioned {} }", "caption"},
        {"Captioned { caption: capton; Label { id: caption } }", "capton"},
        {"Captioned { caption: picture; Sprite { id: picture } }", "Label"},
        {"Item { Probe {} Carousel { Label { key: 'a' } } ScrollView { Label {} } Captioned { caption.size: 9 } }",
         "caption"},
        {"Captioned { capshun: Label {} }", "capshun"},
    };
    for (const auto& [qml, named] : cases) {
        EXPECT_THAT([&] { ShowProbes(qml); }, testing::ThrowsMessage<TemplateError>(
                                                  testing::AllOf(HasSubstr("written_in_test.qml"), HasSubstr(named))))
            << qml;
        Step();
    }
    EXPECT_THROW(Instantiate("no/such.qml", stage.Canvas()), TemplateError);
    // With empty services there is no diary to hand to the probe, so a template that worked in the
    // other tests now fails.
    stage.SetServices(Ports());
    EXPECT_THROW(ShowProbes("Probe {}"), TemplateError);
}

TEST_F(Behaviours, TheCanvasStaysPortraitAndCentredWithTheWorldInItsMiddle) {
    // Width 450 scales by 1080 / 450 = 2.4, which makes 1050 high 2520; 2000 would make 4800 and
    // is held at 2520. Likewise height 960 scales by 2, which makes 720 wide 1440, and 1920 is
    // held at 1440 instead of 3840.
    const struct {
        QSize window, canvas;
    } cases[] = {{{540, 960}, {1080, 1920}},
                 {{450, 1050}, {1080, 2520}},
                 {{450, 2000}, {1080, 2520}},
                 {{720, 960}, {1440, 1920}},
                 {{1920, 960}, {1440, 1920}}};
    const auto* camera = Show<Camera>("Camera {}");
    for (const auto& [window, canvas] : cases) {
        host.Resize(window);
        EXPECT_EQ(stage.Canvas()->size().toSize(), canvas);
        EXPECT_EQ(camera->ScreenToWorldPoint(QRectF({}, window).center()).toPoint(), QPoint(540, 960));
    }
}

}  // namespace
}  // namespace tarvelon

#include "behaviour_test.moc"
