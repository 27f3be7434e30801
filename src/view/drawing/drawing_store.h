#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <filesystem>
#include <future>
#include <mutex>
#include <vector>

namespace tarvelon {

/// Large drawings as they were last rasterised, kept in a folder from one run to the next. The loading screen's logo
/// and backdrop and a scene's sky take a tenth of a second of processor time to draw, and a millisecond to read back.
/// A file is named after everything that its pixels depend on: the drawing's own bytes, the size, the finish and Qt's
/// version. A changed drawing is therefore drawn anew, and what is read is what would have been drawn. The folder is
/// kept under a size by letting go of what was used longest ago. Any thread may use a store; a fault on the disk only
/// means drawing again. Files are written on threads of their own, which the store waits for as it ends.
class DrawingStore {
public:
    explicit DrawingStore(std::filesystem::path folder, std::uintmax_t mostBytes = DefaultBytes);
    ~DrawingStore();
    DrawingStore(const DrawingStore&) = delete;
    DrawingStore& operator=(const DrawingStore&) = delete;

    /// Whether it is worth keeping an image of that size at all.
    static bool IsWorthKeeping(QSize pixels);

    /// The name under which a drawing whose file holds `drawing` is kept as `variant` (its size and finish).
    static QString NameOf(const QByteArray& drawing, const QString& variant);

    /// The image kept under `name`, or a null image.
    QImage Find(const QString& name) const;
    /// Returns at once; `Find` sees the image once it is written whole.
    void Keep(const QString& name, const QImage& image);
    /// Waits for whatever is still being written.
    void Flush();

private:
    static constexpr std::uintmax_t DefaultBytes = 64 << 20;

    void Write(const QString& name, const QImage& image) const;
    void MakeRoom() const;

    std::filesystem::path _folder;
    std::uintmax_t _mostBytes = 0;
    std::mutex _mutex;
    std::vector<std::future<void>> _writes;
    /// Those written in this run; what is read back is not written again.
    QSet<QString> _written;
};

}  // namespace tarvelon
