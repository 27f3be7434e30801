#pragma once

#include <QCache>
#include <QImage>
#include <QSet>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace tarvelon {

/// The images that were used last, up to a few megabytes. Any thread may ask; of several that want the same image,
/// one makes it and the others wait.
class ImageCache {
public:
    ImageCache();

    /// `key` must tell apart all that `make` depends on.
    QImage Get(const QString& key, const std::function<QImage()>& make);

private:
    std::mutex _mutex;
    std::condition_variable _made;
    QSet<QString> _inTheMaking;
    QCache<QString, QImage> _images;
};

}  // namespace tarvelon
