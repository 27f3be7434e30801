#include "bench/programs.h"

#include <QDateTime>
#include <QProcess>

#include "core/clock/http_server_time_service.h"
#include "view/qt_text.h"

namespace tarvelon::bench {
namespace {

/// The same for every save, so that all runs measure the same game: the day after this version was made, since the
/// game takes no earlier time from its time server.
constexpr qint64 FirstDay =
    std::chrono::floor<std::chrono::seconds>(HttpServerTimeService::MadeOn + std::chrono::days(1))
        .time_since_epoch()
        .count();
constexpr qint64 SecondsToSettle = 30;

void Drive(const std::filesystem::path& folder, qint64 clock, const QByteArray& script) {
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(Program("tarvelon-driver"), {"--seed", "1", "--max-errors", "0", "--clock", QString::number(clock),
                                              "--data-dir", ToQString(folder.string()), "-"});
    driver.write(script);
    driver.closeWriteChannel();
    if (!driver.waitForFinished(-1) || driver.exitStatus() != QProcess::NormalExit || driver.exitCode() != 0) {
        throw std::runtime_error("The driver could not prepare the save.");
    }
}

}  // namespace

QString Program(const char* name) {
    return ToQString(std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string());
}

void PlayLateSave(const std::filesystem::path& folder, bool isQuick) {
    Drive(folder, FirstDay, isQuick ? "autoplay chapter 1\nsettle" : "autoplay world 20\nautoplay chapter 2\nsettle");
}

RecentSave::RecentSave(const Setup& setup) {
    copy(setup.save, Path(), std::filesystem::copy_options::recursive);
    // The first visit after so long is greeted with an event and a sale.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    Drive(Path(), now - 10 * SecondsToSettle, "settle\nwait 30\nsettle");
    Drive(Path(), now - SecondsToSettle, "settle");
}

WindowedGame::WindowedGame(const Setup& setup)
    : save(setup),
      folder(save.Path()),
      device({}),
      window(QSize(540, 960)),
      game(folder, Settings(), device, window.Window(), {}) {}

}  // namespace tarvelon::bench
