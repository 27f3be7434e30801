/*
 * Runs the measuring sections and prints their rows as a table, telling through the exit code
 * whether all targets were met. Without --here it acts as a parent: it plays a save if one is
 * needed, prints the heading and starts this same program once for each wanted section. Such a
 * child measures its one section, prints the rows and answers with its own exit code. Exceptions
 * from both ways end in main.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>

#include "bench/programs.h"
#include "startup/startup_error.h"
#include "view/qt_text.h"

namespace tarvelon::bench {
namespace {

struct Section {
    QString name;
    Rows (*measure)(const Setup&);
    // False for a section that does not read the save, so that asking for it alone does not play
    // one first.
    bool needsSave = true;
};

const Section Sections[] = {{"start", MeasureStart},       {"growth", MeasureGrowth},       {"praying", MeasurePraying},
                            {"popups", MeasurePopups},     {"minimised", MeasureMinimised}, {"window", MeasureWindow},
                            {"rules", MeasureRules, false}};

void PrintLine(const auto&... cells) {
    fmt::print("{:<56}{:>12}{:>12}{:>10}{:>9}{}\n", cells...);
    // Parent and children write to the same output, so the heading has to be out before a child
    // prints its rows.
    std::fflush(stdout);
}

/// A quick run holds only to what is counted, which is what has no unit.
bool Print(const Row& row, bool isQuick) {
    // A floor of 10 with a ratio of 2 allows 20. With a floor of 0 only a figure of 0 passes, and
    // no ratio can be shown.
    const bool isMet = row.figure <= row.floor * row.mostRatio;
    const auto amount = [&row](double value) { return fmt::format("{:.5g} {:2}", value, row.unit); };
    PrintLine(row.promise, amount(row.figure), amount(row.floor),
              row.floor > 0 ? fmt::format("{:.3g}", row.figure / row.floor) : "-",
              row.floor > 0 ? fmt::format("<= {}", row.mostRatio) : "none", isMet ? "" : "  MISSED");
    return isMet || (isQuick && !row.unit.empty());
}

bool RunHere(const Section& section, const Setup& setup, char** arguments) {
    // Qt is given the program's name alone, which keeps this program's own options out of its
    // parsing. It holds on to the count by reference, so the variable must outlive the
    // application.
    int nameOnly = 1;
    const QGuiApplication application(nameOnly, arguments);
    bool areAllMet = true;
    for (const Row& row : section.measure(setup)) {
        // Unlike &&, this still prints the rows that follow a missed one.
        areAllMet &= Print(row, setup.isQuick);
    }
    return areAllMet;
}

bool RunApart(const QStringList& names, const Setup& setup) {
    const auto isWanted = [&names](const Section& section) { return names.empty() || names.contains(section.name); };
    auto wanted = Sections | std::views::filter(isWanted);
    // The database marks a folder that has been played already; such a save is used as it is.
    if (std::ranges::any_of(wanted, &Section::needsSave) && !exists(setup.save / "preferences.db")) {
        fmt::print(stderr, "Playing a save to measure with\n");
        PlayLateSave(setup.save, setup.isQuick);
    }
    // The folder is always passed on, because a child without it would turn to a new scratch
    // folder of its own.
    QStringList options{"--save", ToQString(setup.save.string())};
    options += setup.isQuick ? QStringList{"--quick"} : QStringList();
    options += setup.isVerbose ? QStringList{"--verbose"} : QStringList();

    PrintLine("", "figure   ", "floor   ", "ratio", "target", "");
    bool areAllMet = true;
    for (const Section& section : wanted) {
        // A child that crashes or cannot start gives a negative number, which also counts as a
        // failure. The remaining sections run all the same.
        areAllMet &= QProcess::execute(Program("tarvelon-bench"), options + QStringList{"--here", section.name}) == 0;
    }
    return areAllMet;
}

const Section& Named(const QString& name) {
    const auto* found = std::ranges::find(Sections, name, &Section::name);
    return found != std::end(Sections) ? *found : throw StartupError("There is no section " + name.toStdString() + ".");
}

/// Every machine measures the same thing: no GPU, no sound card, and a display only where there is one.
void EvenOutTheMachine() {
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    qputenv("SDL_AUDIODRIVER", "dummy");
}

bool Run(int argumentCount, char** arguments) {
    QCommandLineParser parser;
    parser.addOptions({{"quick", "Only see that everything works; no timing can fail."},
                       {"verbose", "Print the single measurements too."},
                       {"save", "Measure with this data folder. An empty one is played first, and kept.", "DIR"},
                       {"here", "Run one section in this process, as a profiler wants it.", "SECTION"}});
    parser.addPositionalArgument("SECTION",
                                 "start, growth, praying, popups, minimised, window or rules; default: all.");
    if (!parser.parse(QStringList(arguments, arguments + argumentCount))) {
        throw StartupError((parser.errorText() + "\n" + parser.helpText()).toStdString());
    }
    // Called only for its exception, so that a misspelt section is refused before a long save is
    // played.
    std::ranges::for_each(parser.positionalArguments(), Named);

    // Must live until the run ends, as the save lies in it when --save is absent. RunHere plays no
    // save, so --here by hand also calls for --save with a played folder, except for the rules.
    const ScratchFolder scratch;
    const Setup setup{parser.isSet("save") ? std::filesystem::path(parser.value("save").toStdString()) : scratch.Path(),
                      parser.isSet("quick"), parser.isSet("verbose")};
    // Has to come before any QGuiApplication is made, since Qt picks its platform then. The
    // children inherit these variables.
    EvenOutTheMachine();
    return parser.isSet("here") ? RunHere(Named(parser.value("here")), setup, arguments)
                                : RunApart(parser.positionalArguments(), setup);
}

}  // namespace
}  // namespace tarvelon::bench

int main(int argumentCount, char** arguments) {
    try {
        return tarvelon::bench::Run(argumentCount, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        return tarvelon::Refuse(failure);
    }
}
