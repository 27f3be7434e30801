/*
 * Finds drawings, rasterises them and changes their colours. A caller turns a source into a path
 * with `Resolve`, then asks `Render` for a size and finish. `Render` goes through the image cache,
 * then the store on disk for large sizes, and draws only when both have nothing. A finished image
 * is made from the plain one, which is cached under its own key. `_paths` and `_viewBoxes` have no
 * lock, unlike the image cache.
 */
#include "view/drawing/art_library.h"

#include <QFile>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QSvgRenderer>
#include <QThread>
#include <QXmlStreamReader>

#include "engine/log.h"
#include "view/drawing/parallel.h"

namespace tarvelon {
namespace {

constexpr int LeastPixelsInABand = 50'000;
/// Every band parses the whole drawing and outlines every stroke, so more of them gain little.
constexpr int MostBands = 4;

std::span<QRgb> Pixels(QImage& image) {
    // NOLINTNEXTLINE(*-reinterpret-cast): the image's bytes are its pixels
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

void Recolor(QImage& image, const Finish& finish) {
    // The pixels are premultiplied, so the tint must be too. White at alpha 128 becomes 128 in
    // every channel, and an opaque 200 turns into 100 with alpha 128.
    const QRgb tint = qPremultiply(finish.tint.rgba());
    for (QRgb& pixel : Pixels(image)) {
        if (finish.grey) {
            const int grey = qGray(pixel);
            pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        }
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel) * qAlpha(tint) / 255);
    }
}

/// The software renderer copies an opaque image instead of blending it, and skips whatever lies behind it.
void MarkIfOpaque(QImage& image) {
    if (std::ranges::all_of(Pixels(image), [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
        // Every alpha is 255 already, so a new label is enough and no pixel is converted.
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

/// A list may name a downloadable picture before its bundle has arrived.
bool IsInAbsentBundle(const IAssetLocator& assets, std::string_view reference) {
    constexpr std::string_view Bundles = "bundles/";
    // "bundles/sky/sun.svg" gives "bundles/sky". With no further slash the whole reference is
    // taken.
    const std::string_view bundle = reference.substr(0, reference.find('/', Bundles.size()));
    return reference.starts_with(Bundles) && !QFile::exists(QQmlFile::urlToLocalFileOrQrc(assets.Locate(bundle)));
}

/// Reads the opening tag alone, so that laying out a template does not wait for its drawings to be parsed.
QRectF ReadViewBox(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    const QString text = xml.readNextStartElement() ? xml.attributes().value("viewBox").toString() : QString();
    // Commas and runs of spaces both separate numbers, so "0,0  100, 50" gives four. A file
    // without the attribute gives one empty string and ends in the error below.
    const QStringList numbers = QString(text).replace(u',', u' ').simplified().split(u' ');
    if (numbers.size() != 4) {
        log::Error("Cannot read the picture {}", path.toStdString());
        return {};
    }
    return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble()};
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A large drawing is shared among the processors in bands.
QImage Draw(const QString& path, QSize pixels) {
    QImage image = BlankImage(pixels);
    // Taken once, before the threads start, because `bits` may detach the image. The bands then
    // write straight into its rows.
    uchar* const rows = image.bits();
    // 300 x 400 pixels make 2 bands; a million would make 20 and are held to 4.
    const int bands = std::clamp(pixels.width() * pixels.height() / LeastPixelsInABand, 1, MostBands);
    ForEachInParallel(bands, [&](int index) {
        // Taking the height as the difference of two rounded tops leaves no gap or overlap: 10
        // rows in 4 bands start at 0, 2, 5 and 7.
        const int top = pixels.height() * index / bands;
        const int height = pixels.height() * (index + 1) / bands - top;
        QImage band(rows + top * image.bytesPerLine(), pixels.width(), height, image.format());
        QPainter painter(&band);
        // The drawing is laid out at its full size and shifted up, so that the band cuts out its
        // own rows. Each thread parses its own renderer and shares none.
        QSvgRenderer(path).render(&painter, QRect({0, -top}, pixels));
    });
    return image;
}

QImage Finished(const QImage& plain, const Finish& finish) {
    QImage image = plain.mirrored(finish.mirrored, false);
    // The plain image may have been marked as opaque, and a translucent tint needs the alpha
    // channel back.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    Recolor(image, finish);
    return image;
}

}  // namespace

ArtLibrary::ArtLibrary(const IAssetLocator& assets) : _assets(assets) {
    // The frames come first: one processor at a low priority is enough for what is only likely to be needed.
    _ahead.setMaxThreadCount(1);
    _ahead.setThreadPriority(QThread::LowPriority);
}

QString ArtLibrary::Resolve(const QObject& user, std::string_view source) {
    if (source.empty()) {
        return {};
    }
    const QQmlContext* context = qmlContext(&user);
    const QUrl file = context ? context->baseUrl() : QUrl();
    // One relative source can mean different files for different QML files, so the declaring
    // file's path is part of the key.
    const QString key = file.path() + u'|' + ToQString(source);
    if (const auto known = _paths.constFind(key); known != _paths.cend()) {
        return *known;
    }
    for (const QUrl& place : {file.resolved(ToQString(source)), _assets.Locate(source)}) {
        if (const QString path = QQmlFile::urlToLocalFileOrQrc(place); QFile::exists(path)) {
            return _paths[key] = path;
        }
    }
    if (!IsInAbsentBundle(_assets, source)) {
        log::Error("Cannot find the picture {} for {}", source, file.fileName().toStdString());
    }
    // A miss is remembered as well, so it is logged once, and a picture that arrives later is
    // found only after `ForgetPaths`.
    return _paths[key] = QString();
}

QRectF ArtLibrary::ViewBox(const QString& path) {
    if (!path.isEmpty() && !_viewBoxes.contains(path)) {
        // An unreadable view box is kept as an empty one, and not read again.
        _viewBoxes[path] = ReadViewBox(path);
    }
    return _viewBoxes.value(path);
}

QImage ArtLibrary::Render(const QString& path, QSize pixels, const Finish& finish) {
    if (path.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const QString key = path + ToQString(fmt::format("|{}x{}|{}|{}|{}", pixels.width(), pixels.height(),
                                                     finish.tint.rgba(), finish.grey, finish.mirrored));
    return _images.Get(key, [&] {
        const bool isKept = _store && DrawingStore::IsWorthKeeping(pixels);
        const QString name = isKept ? DrawingStore::NameOf(Contents(path), key) : "";
        if (QImage kept = isKept ? _store->Find(name) : QImage(); !kept.isNull()) {
            return kept;
        }
        // The call to `Render` below runs inside the cache's `make`. It must ask for another key,
        // or it would wait for itself for ever; a finish that counts as plain is therefore drawn
        // directly.
        const bool isPlain = !finish.grey && finish.tint.rgba() == QColor(Qt::white).rgba() && !finish.mirrored;
        QImage image = isPlain ? Draw(path, pixels) : Finished(Render(path, pixels), finish);
        MarkIfOpaque(image);
        if (isKept) {
            _store->Keep(name, image);
        }
        return image;
    });
}

std::shared_future<QImage> ArtLibrary::RenderAhead(const QString& path, QSize pixels, const Finish& finish) {
    // A promise cannot be copied, so the task shares it through a pointer.
    auto promise = std::make_shared<std::promise<QImage>>();
    std::shared_future<QImage> image = promise->get_future().share();
    _ahead.start([this, promise, path, pixels, finish] { promise->set_value(Render(path, pixels, finish)); });
    return image;
}

QImage Silhouette(const QImage& image, QColor color) {
    QImage shape = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shape);
    // The colour replaces what was there but is scaled by the alpha already present, which keeps
    // soft edges soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    return shape;
}

QImage BlankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new image's pixels are uninitialised.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace tarvelon
