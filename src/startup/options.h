#pragma once

#include <QCommandLineParser>
#include <QSize>
#include <filesystem>
#include <optional>

namespace tarvelon {

/// The options that the game and the driver have in common.
struct Options {
    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::filesystem::path> SettingsFile;
    std::optional<QSize> Size;
};

/// The size that a text such as "540x960" spells. Throws `StartupError`.
QSize ReadWindowSize(const QString& text);

/// Reads a command line without needing a display. A program may add options of its own to `Parser()` first.
class CommandLine {
public:
    CommandLine(QString program, const QString& description);

    QCommandLineParser& Parser() { return _parser; }

    /// Nothing when `--help` or `--version` was asked for and has been answered. Throws `StartupError`.
    std::optional<Options> Read(const QStringList& arguments, int positionalCount = 0);

private:
    std::optional<std::filesystem::path> PathOf(const QString& option) const;

    QString _program;
    QCommandLineParser _parser;
};

}  // namespace tarvelon
