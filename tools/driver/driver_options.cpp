/*
 * Builds the driver's options from the command line and loads the settings and the script along
 * the way. The driver's own options have to be registered before the shared `CommandLine` reads
 * the arguments, and the parser is queried only after that. Values that make no sense end in a
 * `StartupError`, while an empty result from the shared reading is handed on as it is.
 */
#include "driver/driver_options.h"

#include <QFile>
#include <random>

#include "engine/numbers.h"
#include "startup/options.h"
#include "startup/startup_error.h"

namespace tarvelon {
namespace {

// Keeps an absent option apart from a malformed one: the first gives nothing, so that the caller
// can fall back on a default, and the second throws.
template <class Number>
std::optional<Number> NumberOf(const QCommandLineParser& parser, const char* option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    const auto number = ParseNumber<Number>(parser.value(option).toStdString());
    if (!number) {
        throw StartupError(fmt::format("--{} takes a number.", option));
    }
    return number;
}

std::optional<DateTime> StartOfClocks(const QCommandLineParser& parser) {
    const auto seconds = NumberOf<double>(parser, "clock");
    // Written as a negated range so that NaN, which fails every comparison, is refused too. Zero
    // is allowed, the upper end is not.
    if (seconds && !(*seconds >= 0 && *seconds < ToSeconds(LastDateTime.time_since_epoch()))) {
        throw StartupError("--clock takes a moment between the years 1970 and 9999.");
    }
    return seconds ? std::optional(DateTime(ToTicks(*seconds))) : std::nullopt;
}

std::string ReadScript(const QString& name) {
    QFile file(name);
    // Standard input is already open and is attached through its handle; any other name is opened
    // as a file.
    if (!(name == "-" ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly))) {
        throw StartupError(
            fmt::format("Cannot read the script {}: {}.", name.toStdString(), file.errorString().toStdString()));
    }
    return file.readAll().toStdString();
}

}  // namespace

std::optional<DriverOptions> DriverOptions::Read(const QStringList& arguments) {
    CommandLine commandLine("tarvelon-driver", "Plays Tarvelon from a script, without a window, on a virtual clock.");
    QCommandLineParser& parser = commandLine.Parser();
    parser.addPositionalArgument("SCRIPT", "A step a line (see docs/driver.md); - reads standard input.");
    parser.addOptions({
        {"seed", "Seed the game's chance.", "N"},
        {"developer", "Run as a developer build."},
        {"clock", "Start the wall clocks at this moment.", "UNIX_SECONDS"},
        {"max-errors", "Fail the step after which more errors than N have been logged.", "N"},
        {"verbose", "Print the whole log on standard error."},
        {"sound", "Play through the sound card (SDL_AUDIODRIVER picks it), in real time."},
        {"proofread", "Before each tap, fail unless every text in view fits its label in every language."},
    });
    const auto common = commandLine.Read(arguments, 1);
    if (!common) {
        return std::nullopt;
    }
    DriverOptions options;
    options.setup.dataFolder = common->DataFolder.value_or("");
    options.setup.settings = Settings::Load(common->SettingsFile);
    options.setup.size = common->Size.value_or(options.setup.size);
    // Without the option each run draws its own seed, so a run can be repeated only with a seed
    // that was given. A given 0 is kept.
    options.setup.seed = NumberOf<std::uint64_t>(parser, "seed").value_or(std::random_device()());
    options.setup.isDeveloperBuild = parser.isSet("developer");
    options.setup.clock = StartOfClocks(parser);
    options.mostErrors = NumberOf<int>(parser, "max-errors").value_or(options.mostErrors);
    options.isVerbose = parser.isSet("verbose");
    options.setup.hasSound = parser.isSet("sound");
    options.isProofreading = parser.isSet("proofread");
    options.scriptName = parser.positionalArguments().front().toStdString();
    options.script = ReadScript(parser.positionalArguments().front());
    return options;
}

}  // namespace tarvelon
