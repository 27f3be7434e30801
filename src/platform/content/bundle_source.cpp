/*
 * Feeds a bundle's bytes piece by piece into the caller's sink, from a local folder or over HTTP.
 * Either way the task ends with an error text that is empty on success.
 */
#include "platform/content/bundle_source.h"

#include <QFile>

#include "engine/waits.h"

namespace tarvelon {
namespace {

constexpr qint64 BytesPerFrame = 64 << 10;
constexpr double LongestSilenceSeconds = 15;

}  // namespace

Task<std::string> InstalledBundles::Fetch(std::string fileName, const ByteSink& sink) {
    QFile file(_folder / fileName);
    file.open(QIODevice::ReadOnly);
    // A file that did not open has its error set already, so the loop is skipped and the last line
    // reports it.
    while (file.error() == QFile::NoError && !file.atEnd()) {
        co_await NextFrame();
        // A file of 150 KiB takes three frames: 64, 64 and 22 KiB.
        if (!sink(file.read(BytesPerFrame).toStdString())) {
            co_return "the file is larger than there is room for";
        }
    }
    co_return file.error() == QFile::NoError ? "" : file.errorString().toStdString();
}

Task<std::string> WebBundles::Fetch(std::string fileName, const ByteSink& sink) {
    HttpRequest request;
    request.url = _folderUrl + (_folderUrl.ends_with('/') ? "" : "/") + fileName;
    request.timeoutSeconds = LongestSilenceSeconds;
    request.leastBytesPerSecond = _floor.bytes_per_second;
    request.slowSeconds = _floor.seconds;
    auto stream = _http.Stream(std::move(request), sink);
    const HttpResponse response = co_await stream;
    co_return response.error;
}

}  // namespace tarvelon
