/*
 * Runs the installed programs as separate processes and judges them by exit status, output and
 * error text, as a shell would. Run gives each process the scratch folder as its working directory
 * and a controlled environment, so relative paths in the arguments refer to files that the test
 * has put there. The last test needs no process and asks the settings directly.
 */
#include <gmock/gmock.h>

#include <QProcess>

#include "platform/content/packed_content.h"
#include "startup/data_folder.h"
#include "startup/settings.h"
#include "support/scratch_folder.h"
#include "support/test_application.h"

namespace tarvelon {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
    std::string errors;
};

struct Programs : testing::Test {
    Outcome Run(const char* program, const QString& arguments, const char* input = "",
                const char* platform = "offscreen") const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without DISPLAY the xcb platform cannot open a window, which lets a test choose a
        // machine with no screen. The offscreen platform needs none.
        environment.remove("DISPLAY");
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.insert("TMPDIR", folder.Path().c_str());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.Path().c_str());
        // The arguments are split at single spaces, so none of them may contain one.
        process.start((PackedContent::InstalledFolder() / program).c_str(), arguments.split(' '));
        process.write(input);
        // Marks the end of the input. A program that reads its script from standard input would
        // otherwise go on waiting for more.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    TestApplication application;
    ScratchFolder folder;
};

TEST_F(Programs, BadInputGetsOneSentenceAndChangesNothing) {
    WriteFile(folder / "typo.json", R"({"tiem_url": ""})");
    // Held by the test itself until the end, so a game pointed at the same folder finds it in use.
    const DataFolder taken(folder / "taken");
    // One row for each kind of refusal. In the row with typo.json/new an ordinary file stands
    // where a folder is needed, so the data folder cannot be made.
    const struct {
        const char *arguments, *platform, *sentence;
    } cases[] = {
        {"--data-dir new --fast", "offscreen", "Unknown option 'fast'"},
        {"--data-dir new --size 540", "offscreen", "A size is"},
        {"--data-dir new --settings absent.json", "offscreen", "Cannot read the settings file absent.json"},
        {"--data-dir new --settings typo.json", "offscreen", "tiem_url: unknown key"},
        {"--data-dir new", "xcb", "no display"},
        {"--data-dir typo.json/new", "offscreen", "Cannot write to the data folder"},
        {"--data-dir taken", "offscreen", "already running"},
    };
    for (const auto& [arguments, platform, sentence] : cases) {
        const Outcome outcome = Run("tarvelon", arguments, "", platform);
        EXPECT_NE(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(sentence));
        // Exactly one line break means one line of explanation, with no trace or further warnings
        // around it.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
        // A refused start must leave nothing behind, neither a new data folder nor files in the
        // one that is taken.
        EXPECT_FALSE(exists(folder / "new"));
        EXPECT_TRUE(is_empty(taken.Path()));
    }
}

TEST_F(Programs, HelpAndVersionNeedNoDisplay) {
    // On xcb with no display the game itself refuses to start, so an answer here shows that these
    // options are handled before a window is needed.
    EXPECT_THAT(Run("tarvelon", "--help", "", "xcb").output, HasSubstr("--data-dir"));
    EXPECT_THAT(Run("tarvelon", "--version", "", "xcb").output, testing::StartsWith("tarvelon 1."));
}

TEST_F(Programs, AFailedStepIsReportedWithItsLineTheStateAndAPicture) {
    const Outcome outcome = Run("tarvelon-driver", "-", "wait 1 # the consent popup is up\n\ntap version\nstate\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.errors, testing::AllOf(HasSubstr("-:3: tap version"), HasSubstr("covered"),
                                               HasSubstr("\"balance\""), HasSubstr(".png")));
}

TEST_F(Programs, ASeedAndAScriptReplayExactly) {
    const auto play = [this] {
        // The seed fixes the random choices of monkey and the clock fixes the time, so two
        // separate processes have nothing left to differ in.
        return Run("tarvelon-driver", "--seed 7 --clock 1800000000 -", "settle\nmonkey 150\nstate\n").output;
    };
    const std::string first = play();
    // Makes sure that a state was printed, since two empty outputs would also be equal.
    EXPECT_THAT(first, HasSubstr("\"balance\""));
    EXPECT_EQ(play(), first);
}

TEST(Settings, OnlyAServiceOnAnotherMachineNeedsANetwork) {
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"http://localhost:8080/b", false}, {"http://127.0.0.1/", false}, {"https://example.org/b", true}};
    for (const auto& [address, needsNetwork] : cases) {
        Settings settings;
        settings.bundles_url = address;
        EXPECT_EQ(settings.NeedsNetwork(), needsNetwork) << address;
    }
}

}  // namespace
}  // namespace tarvelon
