/*
 * Checks a set of independent helpers: the event bus, threaded batches, text and vector helpers,
 * compression, a timer and stopwatches. The tests of the bus and the stopwatches hold a
 * TestEngine, because they read its log, and the stopwatches also run on its clock. The
 * compression test runs shell tools to compare results with gzip.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>
#include <nlohmann/json.hpp>
#include <set>

#include "support/test_engine.h"
#include "toolkit/debug_utils.h"
#include "toolkit/dormant/events_bus.h"
#include "toolkit/dormant/text_helpers.h"
#include "toolkit/dormant/threading.h"
#include "toolkit/dormant/timer.h"
#include "toolkit/dormant/vector_helpers.h"

namespace tarvelon {
namespace {

namespace compression = helpers::string_compression;

struct Rung : IEvent {};
struct Echoed : IEvent {};

// Returns the handle that RemoveEventListener takes. Some callers below drop it and still expect
// to be called, so the bus has to keep the listener alive itself.
template <class T>
EventsBus::Handler<T> Listen(std::function<void(const T&)> handler) {
    auto listener = std::make_shared<std::function<void(const T&)>>(std::move(handler));
    EventsBus::Instance().AddEventListener<T>(listener);
    return listener;
}

// The first Rung gives "abe": the removal of `second` waits, so b is still heard, and Echoed
// follows after both. The second Rung gives "ae", as b has gone by then.
TEST(EventsBus, WhatAHandlerAsksForWaitsUntilTheDeliveryHasEnded) {
    TestEngine game;
    EventsBus& bus = EventsBus::Instance();
    std::string heard;
    EventsBus::Handler<Rung> second;
    Listen<Rung>([&](auto&) {
        bus.Publish(std::make_shared<Echoed>());
        // `second` is captured by reference because it is assigned after this handler is made. On
        // the second Rung the listener is already removed, and asking again must do no harm.
        bus.RemoveEventListener<Rung>(second);
        heard += 'a';
        // The failure must not keep b from its turn. It ends up in the log as an error, once for
        // each Rung.
        throw std::runtime_error("cracked");
    });
    second = Listen<Rung>([&](auto&) { heard += 'b'; });
    Listen<Echoed>([&](auto&) { heard += 'e'; });

    bus.Publish(std::make_shared<Rung>());
    bus.Publish(std::make_shared<Rung>());
    EXPECT_EQ(heard, "abeae");
    EXPECT_THAT(game.errors, testing::ElementsAre("cracked", "cracked"));
}

TEST(Threading, ABatchRunsSideBySideAndAFailureReachesTheCaller) {
    struct Meeting : threading::task {
        void execute() override {
            // Nobody passes until three have arrived, so a batch that ran its tasks one after
            // another would hang here.
            everyone.arrive_and_wait();
            // The increment is atomic, so exactly one of the three runs sees 2 and throws,
            // whichever comes second.
            if (++done == 2) {
                throw std::runtime_error("late");
            }
        }
        std::latch everyone{3};
        std::atomic<int> done = 0;
    };
    // One object is added three times, so that the runs share the latch and the count.
    const auto meeting = std::make_shared<Meeting>();
    threading::tasks batch(true);
    for (int i = 0; i < 3; ++i) {
        batch.add(meeting);
    }
    EXPECT_THROW(batch.wait(), std::runtime_error);
    // The failure is reported once, so this second wait returns normally. It also makes sure that
    // all three runs have ended before `done` is read.
    batch.wait();
    EXPECT_EQ(meeting->done, 3);
}

TEST(TextHelpers, ReadsCoordinates) {
    // Minutes count as 1/60 and seconds as 1/3600 of a degree, and S or W makes the angle
    // negative: 10 + 30/60 gives -10.5 for S, and 1 + 1800/3600 gives -1.5 for w. An asterisk may
    // replace the degree sign and two apostrophes the quote. A text that stops before the minute
    // mark is refused.
    const struct {
        std::string text;
        std::optional<float> angle;
    } cases[] = {{"10°30'0\"S", -10.5f}, {"10° 30' 0\"", 10.5f}, {"1*0'1800''w", -1.5f}, {"10°30", std::nullopt}};
    for (const auto& [text, angle] : cases) {
        float result = 0;
        EXPECT_EQ(helpers::parse_singe_geo_coordinate(text, result) ? std::optional(result) : std::nullopt, angle)
            << text;
    }
}

TEST(TextHelpers, HexadecimalTextsAreCheckedBeforeTheyAreRead) {
    // Reversal goes by pairs of digits, that is by bytes. That is why an odd length is refused
    // below, as is a pair with a letter that is no digit.
    EXPECT_EQ(helpers::reverse_hex_string("A1B2C3"), "C3B2A1");
    // 1 * 256 + 15 * 16 + 15 = 511, in either case of letters.
    EXPECT_EQ(helpers::hex_string_to_double("1fF"), 511);
    EXPECT_THROW(helpers::reverse_hex_string("A1B"), std::invalid_argument);
    EXPECT_THROW(helpers::reverse_hex_string("A1Bx"), std::invalid_argument);
    EXPECT_THROW(helpers::hex_string_to_double("-1"), std::invalid_argument);
}

TEST(TextHelpers, ShapesSmallTexts) {
    EXPECT_EQ(helpers::get_last_word_dot_separated("a.b.c"), "c");
    // A dot at the very start does not separate words.
    EXPECT_EQ(helpers::get_last_word_dot_separated(".hidden"), ".hidden");
    // 0.2 * 255 = 51, which is 33 in hexadecimal. The alpha does not appear in the tag.
    EXPECT_EQ(helpers::get_text_colorized_rich_format("hi", {1, 0.2f, 0, 1}), "<color=\"#FF3300\">hi</color>");

    // Equal ids would collapse in the set, so a size of 2 proves that they differ.
    const std::set ids{helpers::generate_unique_id(), helpers::generate_unique_id()};
    EXPECT_THAT(ids, testing::AllOf(testing::SizeIs(2), testing::Each(testing::SizeIs(20))));

    Json tree = Json::object();
    helpers::deep_insert(tree, "a.b.c", 5);
    helpers::deep_insert(tree, "a.d", 6);
    EXPECT_EQ(tree.dump(), R"({"a":{"b":{"c":5},"d":6}})");
    // "a.d" already holds the number 6, so nothing can be inserted below it.
    EXPECT_THROW(helpers::deep_insert(tree, "a.d.e", 7), std::invalid_argument);
}

// Runs a shell command and returns all that it prints, zero bytes included. The letter is an int
// so that EOF stays distinct from a byte of 255.
std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int letter = 0; (letter = std::fgetc(pipe.get())) != EOF;) {
        output += static_cast<char>(letter);
    }
    return output;
}

// GNU gzip has a DEFLATE of its own. Its format is the raw stream between a 10-byte head and an 8-byte tail.
TEST(StringCompression, AgreesWithGzipBothWays) {
    const std::string text = Output("seq 5000");
    // `tail -c +11` starts at the eleventh byte and so drops the head; `head -c -8` drops the
    // tail.
    EXPECT_EQ(compression::decompress(Output("seq 5000 | gzip | tail -c +11 | head -c -8 | base64 -w0")), text);
    // The other way round: the compressed text is put between gzip's own head and tail for the
    // same input. The tail carries a checksum and the length, so gunzip verifies the content too.
    EXPECT_EQ(Output("{ seq 5000 | gzip | head -c 10; echo " + compression::compress(text) +
                     " | base64 -d; seq 5000 | gzip | tail -c 8; } | gunzip"),
              text);

    EXPECT_EQ(compression::decompress(compression::compress("")), "");
    // The cut leaves 40 characters of base64, or 30 bytes, so the stream breaks off before its
    // end.
    EXPECT_THROW(compression::decompress(compression::compress(text).substr(0, 40)), std::runtime_error);
    EXPECT_THROW(compression::decompress("////"), std::runtime_error);
}

TEST(VectorHelpers, RoundsHalvesToEvenAndNormalisesTwists) {
    // 2.5 goes down to 2 and -3.5 to -4, the even neighbour in both cases.
    EXPECT_EQ(helpers::to_grid_position(glm::vec2(2.5f, -3.5f)), glm::ivec2(2, -4));
    const glm::quat twist = glm::angleAxis(1.0f, glm::vec3(0, 0, 1));
    // The twist about z comes first and the tilt about x after it. Taking the z part out must give
    // the twist back, and a dot product of 1 means the same rotation with the same sign.
    const glm::quat swung = glm::angleAxis(0.7f, glm::vec3(1, 0, 0)) * twist;
    EXPECT_NEAR(glm::dot(helpers::get_z_axis_rotation(swung), twist), 1, 1e-6);
}

TEST(Timer, FiresOnceWhenItsDurationIsUsedUp) {
    int fired = 0;
    helpers::timer timer([&] { ++fired; }, 1);
    // The second tick brings the total to 1 and fires; the third must not fire again.
    for (const int expected : {0, 1, 1}) {
        timer.tick(0.5f);
        EXPECT_EQ(fired, expected);
    }
}

TEST(Stopwatches, MeasureByNameAndAreForgottenWhenStopped) {
    TestEngine game;
    DebugUtils::StartTimer("whole");
    EXPECT_THROW(DebugUtils::StartTimer("whole"), std::invalid_argument);
    // Two runs of 0.25 seconds make 500 milliseconds. "whole" has been running since before them
    // and also takes in the next second, which makes 1500.
    DebugUtils::LogActionInterationsTime([&] { game.Step(0.25); }, 2, "steps");
    game.Step(1);
    DebugUtils::StopAndLogAllTimers();
    EXPECT_THAT(game.logged, testing::ElementsAre("Timer steps:500.00000000", "Timer whole:1500.00000000"));
    // -1 stands for a name that has no running timer.
    EXPECT_EQ(DebugUtils::StopTimer("whole"), -1);
}

}  // namespace
}  // namespace tarvelon
