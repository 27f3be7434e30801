/*
 * Checks the life of objects in a Container: building, starting, ticking, disposal and
 * destruction. Bell and Tower write each step into a shared Diary, so one comparison at the end
 * covers the whole order. A second container on top of the first shows what a child can reach.
 */
#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace tarvelon {
namespace {

using Diary = std::vector<std::string>;

struct IBell : Interface {};

struct Bell final : IBell, ITickable {
    explicit Bell(Diary& pages) : diary(pages) { diary.push_back("bell made"); }
    ~Bell() override { diary.push_back("bell gone"); }
    void Tick() override { diary.push_back("bell ticks"); }
    // Borrowed, and written to even in the destructor, so the diary has to outlive the container.
    Diary& diary;
};

struct Tower final : IInitializable, ITickable, IDisposable {
    Tower(const IBell&, Diary& pages) : diary(pages) { diary.push_back("tower made"); }
    ~Tower() { diary.push_back("tower gone"); }
    void Initialize() override { diary.push_back("tower starts"); }
    void Tick() override { diary.push_back("tower ticks"); }
    void Dispose() override { diary.push_back("tower ends"); }
    Diary& diary;
};

struct Visitor {
    void Construct(const Tower& seen) { tower = &seen; }
    const Tower* tower = nullptr;
};

TEST(Container, BuildsDependenciesFirstAndTicksInBindingOrder) {
    TestEngine game;
    Diary diary;
    {
        Container project(&game.Ports());
        project.BindInstance(diary);
        // Bound before the Bell it depends on. The Bell is therefore built first, but the ticks
        // keep the order of binding: tower, then bell.
        project.BindInterfacesAndSelf<Tower>();
        project.BindInterfaces<Bell, IBell>();
        project.Start();
        game.Step();

        Container scene(&project);
        Visitor visitor;
        scene.Inject(visitor);
        EXPECT_EQ(visitor.tower, &project.Resolve<Tower>());
        // The Bell was bound by its interfaces only, so its own type cannot be resolved.
        EXPECT_THROW(scene.Resolve<Bell>(), std::logic_error);
    }
    // The container is gone by now, so this frame must add no tick to the diary.
    game.Step();
    EXPECT_THAT(diary, testing::ElementsAre("bell made", "tower made", "tower starts", "tower ticks", "bell ticks",
                                            "tower ends", "tower gone", "bell gone"));
}

}  // namespace
}  // namespace tarvelon
