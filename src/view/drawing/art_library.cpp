#include "view/drawing/art_library.h"

#include <QFile>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>

#include "engine/log.h"

namespace tarvelon {
namespace {

constexpr int DrawingsKept = 256;
constexpr qsizetype ImageBytesKept = 48 << 20;

std::span<QRgb> Pixels(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width()) * image.height()};
}

void Recolor(QImage& image, const Finish& finish) {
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
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

/// A list may name a downloadable picture before its bundle has arrived.
bool IsInAbsentBundle(const IAssetLocator& assets, std::string_view reference) {
    constexpr std::string_view Bundles = "bundles/";
    const std::string_view bundle = reference.substr(0, reference.find('/', Bundles.size()));
    return reference.starts_with(Bundles) && !QFile::exists(QQmlFile::urlToLocalFileOrQrc(assets.Locate(bundle)));
}

}  // namespace

ArtLibrary::ArtLibrary(const IAssetLocator& assets)
    : _assets(assets), _drawings(DrawingsKept), _images(ImageBytesKept) {}

QString ArtLibrary::Resolve(const QObject& user, std::string_view source) {
    if (source.empty()) {
        return {};
    }
    const QQmlContext* context = qmlContext(&user);
    const QUrl file = context ? context->baseUrl() : QUrl();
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
    return _paths[key] = QString();
}

QRectF ArtLibrary::ViewBox(const QString& path) {
    return path.isEmpty() ? QRectF() : Drawing(path).viewBoxF();
}

QImage ArtLibrary::Render(const QString& path, QSize pixels, const Finish& finish) {
    if (path.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const QString key = path + ToQString(fmt::format("|{}x{}|{}|{}|{}", pixels.width(), pixels.height(),
                                                     finish.tint.rgba(), finish.grey, finish.mirrored));
    if (const QImage* known = _images.object(key)) {
        return *known;
    }
    QImage image;
    if (finish.grey || finish.tint != Qt::white || finish.mirrored) {
        image = Render(path, pixels).mirrored(finish.mirrored, false);
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        Recolor(image, finish);
    } else {
        image = BlankImage(pixels);
        QPainter painter(&image);
        Drawing(path).render(&painter, QRectF(image.rect()));
    }
    MarkIfOpaque(image);
    _images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSvgRenderer& ArtLibrary::Drawing(const QString& path) {
    if (!_drawings.contains(path)) {
        auto drawing = std::make_unique<QSvgRenderer>(path);
        if (!drawing->isValid()) {
            log::Error("Cannot read the picture {}", path.toStdString());
        }
        _drawings.insert(path, drawing.release());
    }
    return *_drawings.object(path);
}

QImage Silhouette(const QImage& image, QColor color) {
    QImage shape = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    return shape;
}

QImage BlankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace tarvelon
