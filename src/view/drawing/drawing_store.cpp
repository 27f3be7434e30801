/*
 * Stores images as files that hold a header and then the pixels as they lie in memory. `Keep`
 * starts one thread for a new name; it runs `Write`, which commits the file and then lets
 * `MakeRoom` delete the oldest. `_mutex` guards the list of writes and the names already taken.
 * `Find` takes no lock and relies on its checks of the file.
 */
#include "view/drawing/drawing_store.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>
#include <vector>

#include "toolkit/crypto.h"
#include "toolkit/file_replacement.h"

namespace tarvelon {
namespace {

constexpr int LeastPixelsKept = 100'000;
// Checked before memory is taken for the pixels, so that a damaged header cannot ask for a huge
// image.
constexpr int LargestSide = 1 << 14;
/// Changes whenever the layout of a file does.
constexpr std::array<char, 4> Mark = {'T', 'V', 'D', '1'};

// Written and read as raw bytes, 20 in all, so the order and size of the fields are the file's
// layout.
struct Header {
    std::array<char, 4> mark = Mark;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
};

bool IsKnownFormat(qint32 format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

}  // namespace

DrawingStore::DrawingStore(std::filesystem::path folder, std::uintmax_t mostBytes)
    : _folder(std::move(folder)), _mostBytes(mostBytes) {}

DrawingStore::~DrawingStore() {
    Flush();
}

void DrawingStore::Keep(const QString& name, const QImage& image) {
    const std::lock_guard lock(_mutex);
    // Finished writes are dropped here, so that the list does not grow for as long as the store
    // lives.
    std::erase_if(_writes, [](const std::future<void>& write) {
        return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Two pictures that show one drawing alike are made at once, and one file is enough.
    if (!_written.contains(name)) {
        // The name stays even if the write fails, so one run tries it only once.
        _written.insert(name);
        // The copied image shares its pixels, and a caller that changes its own image detaches
        // from them. `this` outlives the thread because the destructor flushes.
        _writes.push_back(std::async(std::launch::async, [this, name, image] { Write(name, image); }));
    }
}

void DrawingStore::Flush() {
    const std::lock_guard lock(_mutex);
    // A future from `std::async` waits for its thread when it is destroyed. The lock is held
    // meanwhile, so `Keep` waits too.
    _writes.clear();
}

bool DrawingStore::IsWorthKeeping(QSize pixels) {
    // 400 x 250 is exactly enough.
    return pixels.width() * pixels.height() >= LeastPixelsKept;
}

QString DrawingStore::NameOf(const QByteArray& drawing, const QString& variant) {
    crypto::Sha256 sum;
    sum.Add({drawing.constData(), static_cast<std::size_t>(drawing.size())});
    sum.Add(variant.toStdString());
    sum.Add(qVersion());
    sum.Add({Mark.data(), Mark.size()});
    return QString::fromStdString(sum.Hex() + ".pixels");
}

QImage DrawingStore::Find(const QString& name) const {
    const auto path = _folder / name.toStdString();
    std::ifstream file(path, std::ios::binary);
    Header header;
    // NOLINTNEXTLINE(*-reinterpret-cast): a stream reads bytes
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.mark != Mark ||
        !IsKnownFormat(header.format) || header.width <= 0 || header.height <= 0 || header.width > LargestSide ||
        header.height > LargestSide) {
        return {};
    }
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    const auto bytes = static_cast<std::streamsize>(image.sizeInBytes());
    // NOLINTNEXTLINE(*-reinterpret-cast): a stream reads bytes
    if (image.bytesPerLine() != header.bytesPerLine || !file.read(reinterpret_cast<char*>(image.bits()), bytes) ||
        file.peek() != std::ifstream::traits_type::eof()) {
        // The rows are laid out differently here, the pixels run short, or something follows them.
        return {};
    }
    // Used now, so it is among the last to go.
    std::error_code ignored;
    last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    return image;
}

void DrawingStore::Write(const QString& name, const QImage& image) const {
    // `Find` would refuse any other format.
    if (!IsKnownFormat(image.format())) {
        return;
    }
    std::error_code fault;
    create_directories(_folder, fault);
    const Header header{.width = image.width(),
                        .height = image.height(),
                        .format = image.format(),
                        .bytesPerLine = static_cast<qint32>(image.bytesPerLine())};
    FileReplacement file(_folder / name.toStdString());
    // A file holds bytes.
    // NOLINTBEGIN(*-reinterpret-cast)
    const bool isWritten =
        file.Write({reinterpret_cast<const char*>(&header), sizeof header}) &&
        file.Write({reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes())});
    // NOLINTEND(*-reinterpret-cast)
    if (!isWritten || !file.Commit()) {
        return;
    }
    MakeRoom();
}

void DrawingStore::MakeRoom() const {
    struct Kept {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes = 0;
    };
    std::vector<Kept> kept;
    std::uintmax_t total = 0;
    std::error_code fault;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, fault)) {
        std::error_code unreadable;
        Kept file{entry.path(), entry.last_write_time(unreadable), entry.file_size(unreadable)};
        // Other files in the folder are neither counted nor removed.
        if (file.path.extension() == ".pixels" && !unreadable) {
            total += file.bytes;
            kept.push_back(std::move(file));
        }
    }
    // Oldest use first; `Find` renews the time of what it reads.
    std::ranges::sort(kept, {}, &Kept::used);
    // With a limit of 64 MiB and three files of 30, the oldest goes, and the loop stops at 60.
    for (auto oldest = kept.begin(); total > _mostBytes && oldest != kept.end(); ++oldest) {
        remove(oldest->path, fault);
        // Subtracted even if the removal failed, as another write may have removed the file
        // already.
        total -= oldest->bytes;
    }
}

}  // namespace tarvelon
