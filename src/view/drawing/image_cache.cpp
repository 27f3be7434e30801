#include "view/drawing/image_cache.h"

namespace tarvelon {
namespace {

/// What is on the screen is held by the screen, so this need only cover what comes and goes.
constexpr qsizetype BytesKept = 8 << 20;
/// A backdrop is shown once and for long. Kept, it would push out a hundred icons.
constexpr qsizetype LargestKept = 1 << 20;

}  // namespace

ImageCache::ImageCache() : _images(BytesKept) {}

QImage ImageCache::Get(const QString& key, const std::function<QImage()>& make) {
    std::unique_lock lock(_mutex);
    _made.wait(lock, [&] { return !_inTheMaking.contains(key); });
    if (const QImage* known = _images.object(key)) {
        return *known;
    }
    _inTheMaking.insert(key);
    lock.unlock();
    QImage image = make();
    lock.lock();
    if (image.sizeInBytes() <= LargestKept) {
        _images.insert(key, new QImage(image), image.sizeInBytes());
    }
    _inTheMaking.remove(key);
    _made.notify_all();
    return image;
}

}  // namespace tarvelon
