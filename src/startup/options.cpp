/*
 * Turns the command line into Options, or answers it on the spot. Read works in a fixed order:
 * parsing errors, help, version, the count of positional arguments, and last the values. Help is
 * therefore shown even when an argument is missing or the size is wrong.
 */
#include "startup/options.h"

#include <fmt/format.h>

#include <QRegularExpression>

#include "services/developer_constants.h"
#include "startup/startup_error.h"

namespace tarvelon {
namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;

}  // namespace

CommandLine::CommandLine(QString program, const QString& description) : _program(std::move(program)) {
    _parser.setApplicationDescription(description);
    _parser.addOptions({
        {"data-dir", "Keep the save, the log and the downloads in DIR.", "DIR"},
        {"settings", "Read settings from FILE, one JSON object.", "FILE"},
        {"size", "The size of the window in pixels, such as 540x960.", "WxH"},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    });
}

std::optional<Options> CommandLine::Read(const QStringList& arguments, int positionalCount) {
    if (!_parser.parse(arguments)) {
        // Qt's message ends with a full stop, which is cut off so that the sentence can go on:
        // "Unknown option 'x'; --help lists the options."
        throw StartupError(_parser.errorText().chopped(1).toStdString() + "; --help lists the options.");
    }
    if (_parser.isSet("help")) {
        // Qt puts this placeholder in the text when no application object exists to give the
        // program's name.
        fmt::print("{}", _parser.helpText().replace("<executable_name>", _program).toStdString());
        return std::nullopt;
    }
    if (_parser.isSet("version")) {
        fmt::print("{} {}\n", _program.toStdString(), developer_constants::app_version());
        return std::nullopt;
    }
    const QStringList given = _parser.positionalArguments();
    if (given.size() != positionalCount) {
        // With none expected, "a b" is reported by its last argument, 'b'.
        const QString fault =
            given.size() < positionalCount ? "An argument is missing" : "Unexpected argument '" + given.last() + "'";
        throw StartupError(fault.toStdString() + "; --help shows the usage.");
    }
    const auto size = _parser.isSet("size") ? std::optional(ReadWindowSize(_parser.value("size"))) : std::nullopt;
    return Options{PathOf("data-dir"), PathOf("settings"), size};
}

std::optional<std::filesystem::path> CommandLine::PathOf(const QString& option) const {
    if (!_parser.isSet(option)) {
        return std::nullopt;
    }
    return _parser.value(option).toStdString();
}

QSize ReadWindowSize(const QString& text) {
    const auto sides = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    // A text that does not match gives empty captures, and those turn into 0, as does a number too
    // large for an int. Both then fail the check below, as does 100x900 by its width, while
    // 180x8192 just passes.
    const QSize size(sides.captured(1).toInt(), sides.captured(2).toInt());
    if (std::min(size.width(), size.height()) < SmallestSide || std::max(size.width(), size.height()) > LargestSide) {
        throw StartupError(
            fmt::format("A size is a width and a height from {} to {}, such as 540x960.", SmallestSide, LargestSide));
    }
    return size;
}

}  // namespace tarvelon
