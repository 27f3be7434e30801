/*
 * Carries out one step of a script. `Run` takes the verb, looks it up in a table, and lets the
 * handler draw its arguments from the same `Words`; whatever is left over is an error. The
 * handlers pass the work to the player, the simulated world or the witness, and `Repeat` calls
 * `Run` again for the steps it holds.
 */
#include "driver/steps.h"

#include <map>
#include <nlohmann/json.hpp>

#include "driver/conditions.h"
#include "driver/monkey.h"
#include "driver/purchase.h"
#include "driver/settle.h"
#include "driver/step_failure.h"
#include "engine/numbers.h"
#include "engine/ports/i_strings.h"
#include "startup/options.h"

namespace tarvelon {
namespace {

constexpr double UntilSeconds = 120;

}  // namespace

void Steps::Run(Words words) {
    // Built anew in each call, because the handlers refer to this call's `words`. Nothing is read
    // from it until a handler runs, by which time the verb has been taken. "clock" reads a
    // `Number` where "wait" reads an `Amount`, since the device's own clock may also be set back.
    const std::map<std::string, std::function<void()>> steps{
        {"wait", [&] { _world.Wait(words.Amount()); }},
        {"away", [&] { _world.Away(words.Amount()); }},
        {"clock", [&] { _world.Device().MoveOwnClock(words.Number()); }},
        {"offline", [&] { _world.Device().SetReachable(false); }},
        {"online", [&] { _world.Device().SetReachable(true); }},
        {"language", [&] { SetLanguage(words); }},
        {"size", [&] { Resize(words); }},
        {"tap", [&] { _player.Tap(words.Word()); }},
        {"buy", [&] { BuyThroughRow(_player, words.Word()); }},
        {"press", [&] { Press(words); }},
        {"follow", [&] { _player.FollowLink(words.Word()); }},
        {"drag", [&] { Drag(words); }},
        {"type", [&] { Type(words); }},
        {"hold", [&] { _player.Hold(words.Amount()); }},
        {"obey", [&] { _player.ObeyHint(words.Amount()); }},
        {"settle", [&] { Settle(_player); }},
        {"autoplay", [&] { _keenPlayer.PlayUntil(ReadCondition(words, _witness)); }},
        {"pacing", [&] { fmt::print("{}", _keenPlayer.Measured().Report()); }},
        {"monkey", [&] { PlayAsMonkey(_player, _chance, Saturate<std::int64_t>(words.Amount())); }},
        {"repeat", [&] { Repeat(words); }},
        {"mark", [&] { _witness.Mark(); }},
        {"expect", [&] { Expect(words); }},
        {"until", [&] { Until(words); }},
        {"shot", [&] { SaveScreenshot(words.Rest()); }},
        {"state", [&] { PrintState(stdout); }},
    };
    const std::string verb = words.Word();
    if (!steps.contains(verb)) {
        throw StepFailure("there is no step \"{}\"", verb);
    }
    steps.at(verb)();
    // Tested after the handler, since that alone knows how many words it takes; a step with a word
    // too many has therefore already acted when it fails.
    words.ExpectEnd();
}

void Steps::Proofread() {
    // The callback keeps `this`, so the object must stay where it is from here on.
    _player.LookBeforeEachTap([this] { _proofreader.Read(); });
}

void Steps::PrintState(std::FILE* stream) const {
    fmt::print(stream, "{}\n", _witness.State().dump());
    // Flushed so that a program reading from a pipe gets the state at once.
    std::fflush(stream);
}

void Steps::SaveScreenshot(const std::filesystem::path& file) {
    // A folder that could not be made shows up as a failed save just below, and a bare file name
    // has no folder to make.
    std::error_code reportedBelow;
    create_directories(file.parent_path(), reportedBelow);
    if (!_world.Host().Screenshot().save(ToQString(file.string()))) {
        throw StepFailure("cannot write the picture \"{}\"", file.string());
    }
}

void Steps::Expect(Words& words) {
    if (!ReadCondition(words, _witness)()) {
        throw StepFailure("it does not hold");
    }
}

void Steps::Until(Words& words) {
    // The condition is read once and then tested before the first frame and after each one. The
    // limit is in virtual time: 120 s are 6000 frames.
    if (!_world.WaitUntil(ReadCondition(words, _witness), UntilSeconds)) {
        throw StepFailure("it does not hold after {} s", UntilSeconds);
    }
}

void Steps::Repeat(Words& words) {
    int times = Saturate(words.Amount());
    // Takes the whole rest of the line: "repeat 2 tap a; wait 1" runs tap, wait, tap, wait. The
    // outermost repeat gets all the semicolons, so one inside it holds a single step. A semicolon
    // at the end leaves an empty step, which throws.
    for (const QStringList steps = ToQString(words.Rest()).split(';'); times > 0; --times) {
        for (const QString& step : steps) {
            Run(Words(step.toStdString()));
        }
    }
}

void Steps::Press(Words& words) {
    // Taken in a statement of its own, because C++ does not fix the order in which arguments of a
    // call are evaluated; `Drag` and `Type` do likewise.
    const std::string name = words.Word();
    _player.Tap(name, words.Amount());
}

void Steps::Drag(Words& words) {
    const std::string from = words.Word();
    _player.Drag(from, words.Word());
}

void Steps::Type(Words& words) {
    const std::string name = words.Word();
    _player.Type(name, words.Rest());
}

void Steps::Resize(Words& words) {
    _world.Host().Resize(ReadWindowSize(ToQString(words.Word())));
    // One frame lets the game run at the new size before the next step.
    _world.Frame();
}

void Steps::SetLanguage(Words& words) {
    auto& strings = engine::Port<IStrings>();
    std::string locale = words.Word();
    if (locale == "next") {
        // Round the languages, so that one set of steps can be repeated in each.
        const auto& locales = strings.AvailableLocales();
        const auto current = std::ranges::find(locales, strings.SelectedLocale());
        // The last locale leads back to the first, and so does a selection that is not in the
        // list.
        locale = current == locales.end() || current + 1 == locales.end() ? locales.front() : *(current + 1);
    }
    strings.SetSelectedLocale(locale);
    // Read back, since a locale that was not taken up shows only in the selection.
    if (strings.SelectedLocale() != locale) {
        throw StepFailure("the game does not speak \"{}\"", locale);
    }
    _world.Frame();
}

}  // namespace tarvelon
