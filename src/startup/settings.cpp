/*
 * Turns an optional JSON file into Settings, and tells whether one of the service addresses leads
 * to another machine. Trouble with opening, size or parsing goes through Fail, so whoever started
 * the program gets one sentence that names the file.
 */
#include "startup/settings.h"

#include <fmt/format.h>

#include <QFile>
#include <QHostAddress>
#include <QUrl>

#include "engine/json.h"
#include "startup/startup_error.h"
#include "view/qt_text.h"

namespace tarvelon {
namespace {

bool IsElsewhere(const std::string& url) {
    const QString host = QUrl(ToQString(url)).host();
    // An empty address has no host and so counts as local. A host name is no valid QHostAddress,
    // so isLoopback is false for it and it counts as elsewhere; that is why localhost needs a test
    // of its own.
    return !host.isEmpty() && host != "localhost" && !QHostAddress(host).isLoopback();
}

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view fault) {
    throw StartupError(fmt::format("Cannot read the settings file {}: {}.", file.string(), fault));
}

}  // namespace

Settings Settings::Load(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return {};
    }
    QFile text(*file);
    if (!text.open(QIODevice::ReadOnly)) {
        Fail(*file, text.errorString().toStdString());
    }
    // Read no further than a settings file can be: the name may stand for a device or a disk.
    constexpr qint64 LargestSettings = 1 << 20;
    // The one byte extra tells a file of exactly 1048576 bytes, which is accepted, from a longer
    // one.
    const QByteArray bytes = text.read(LargestSettings + 1);
    if (bytes.size() > LargestSettings) {
        Fail(*file, "it is larger than a megabyte, which no settings file is");
    }
    try {
        return FromJson<Settings>(bytes.toStdString(), JsonRules::Strict);
    } catch (const JsonError& fault) {
        Fail(*file, fault.what());
    }
}

bool Settings::NeedsNetwork() const {
    return IsElsewhere(time_url) || IsElsewhere(remote_config_url) || IsElsewhere(bundles_url);
}

}  // namespace tarvelon
