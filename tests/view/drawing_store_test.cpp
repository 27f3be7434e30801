/*
 * Checks that rendered drawings kept on disk come back exactly as they were, and that a file which
 * cannot be relied on is treated as absent. The first tests use the store directly: a name is made
 * from the drawing's source and a variant, an image is kept under it, and a flush precedes each
 * look at the files. The last test goes through the art library, which writes on threads of its
 * own, so it has to wait for the files. Each test works in scratch folders, so no test sees
 * another's files.
 */
#include <gmock/gmock.h>

#include <QTemporaryFile>
#include <thread>

#include "support/scratch_folder.h"
#include "support/stage_fixture.h"
#include "view/drawing/art_library.h"
#include "view/drawing/drawing_store.h"

namespace tarvelon {
namespace {

// Colour and alpha differ from pixel to pixel, so a shifted row or swapped channel would break the
// comparison. Values are premultiplied because one of the formats used requires colours no larger
// than their alpha.
QImage Gradient(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qPremultiply(qRgba(x % 256, y % 256, (x + y) % 256, (x * y) % 256)));
        }
    }
    return image;
}

/// Those written whole, without the ones that are still being written.
std::size_t FilesIn(const std::filesystem::path& folder) {
    return std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                 [](const auto& entry) { return entry.path().extension() == ".pixels"; });
}

/// The files that a library writes on its own threads, once they are there.
std::size_t FilesSoonIn(const std::filesystem::path& folder, std::size_t expected) {
    // Waits at most 500 times 10 milliseconds, about five seconds, and then reports whatever is
    // there, so a missing file fails the caller's check instead of hanging the test.
    for (int tries = 0; tries < 500 && FilesIn(folder) < expected; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return FilesIn(folder);
}

TEST(DrawingStore, GivesBackWhatItKeptAndNothingElse) {
    const ScratchFolder folder;
    DrawingStore store(folder.Path());
    for (const auto format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        const QImage image = Gradient({333, 301}, format);
        // The format is part of the name, so the second round starts with a name the store does
        // not know and its first search must find nothing.
        const QString name = DrawingStore::NameOf("<svg/>", QString::number(format));
        EXPECT_TRUE(store.Find(name).isNull());
        store.Keep(name, image);
        store.Flush();
        const QImage found = store.Find(name);
        EXPECT_EQ(found.format(), format);
        EXPECT_EQ(found, image);
    }
}

TEST(DrawingStore, NamesTellApartTheDrawingAndTheVariant) {
    const QString name = DrawingStore::NameOf("<svg/>", "300x300");
    // The source is compared as text: one more space makes another name, though the drawing would
    // look the same.
    EXPECT_NE(DrawingStore::NameOf("<svg />", "300x300"), name);
    EXPECT_NE(DrawingStore::NameOf("<svg/>", "300x301"), name);
    EXPECT_EQ(DrawingStore::NameOf("<svg/>", "300x300"), name);
}

TEST(DrawingStore, ADamagedFileIsDrawnAgain) {
    const ScratchFolder folder;
    DrawingStore store(folder.Path());
    // Each change leaves a file in the right place under the right name, so the store has to
    // notice from the contents that it cannot be used. One byte too few and one too many are both
    // refused, as are a changed byte near the start and no bytes at all.
    const struct {
        const char* damage;
        std::function<std::string(std::string)> change;
    } cases[] = {
        {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"too long", [](const std::string& bytes) { return bytes + "x"; }},
        {"another layout", [](std::string bytes) { return bytes.replace(3, 1, "0"); }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const auto& [damage, change] : cases) {
        // The damage is used as the variant, which gives each case its own file and keeps a result
        // from an earlier case out of the way.
        const QString name = DrawingStore::NameOf("<svg/>", damage);
        const auto file = folder / name.toStdString();
        store.Keep(name, Gradient({400, 300}, QImage::Format_RGB32));
        store.Flush();
        // The file is read completely before it is opened for writing, as arguments are evaluated
        // before the call.
        WriteFile(file, change(ReadFile(file)));
        EXPECT_TRUE(store.Find(name).isNull()) << damage;
    }
}

TEST(DrawingStore, ALinkInItsPlaceIsReplacedAndNotWrittenThrough) {
    const ScratchFolder folder;
    const ScratchFolder outside;
    WriteFile(outside / "precious", "weeks of work");
    DrawingStore store(folder.Path());
    const QString name = DrawingStore::NameOf("<svg/>", "400x300");
    // The link sits exactly where the store will put its file. Writing through it would overwrite
    // the file in the other folder, so the test checks both ends afterwards.
    std::filesystem::create_symlink(outside / "precious", folder / name.toStdString());
    store.Keep(name, Gradient({400, 300}, QImage::Format_RGB32));
    store.Flush();
    EXPECT_EQ(ReadFile(outside / "precious"), "weeks of work");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / name.toStdString()));
    EXPECT_FALSE(store.Find(name).isNull());
}

TEST(DrawingStore, LetsGoOfWhatWasUsedLongestAgo) {
    const ScratchFolder folder;
    const QImage image = Gradient({300, 300}, QImage::Format_RGB32);
    // One image takes 300 x 300 x 4 = 360,000 bytes, so the limit is 721,000: two fit with some
    // room for what is stored beside the pixels, and a third forces one out.
    DrawingStore store(folder.Path(), 2 * image.sizeInBytes() + 1000);
    const QString first = DrawingStore::NameOf("first", "");
    const QString second = DrawingStore::NameOf("second", "");
    const QString third = DrawingStore::NameOf("third", "");
    store.Keep(first, image);
    store.Keep(second, image);
    store.Flush();
    // File times may be coarse: the first is made the oldest beyond doubt, then used.
    last_write_time(folder / second.toStdString(),
                    std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    last_write_time(folder / first.toStdString(),
                    std::filesystem::file_time_type::clock::now() - std::chrono::hours(3));
    // This search is itself a use. It moves the first ahead of the second, although its file was
    // three hours old against two, and so the second is the one to go.
    EXPECT_FALSE(store.Find(first).isNull());
    store.Keep(third, image);
    store.Flush();
    EXPECT_EQ(FilesIn(folder.Path()), 2);
    EXPECT_FALSE(store.Find(first).isNull());
    EXPECT_TRUE(store.Find(second).isNull());
    EXPECT_FALSE(store.Find(third).isNull());
}

using KeptDrawing = StageFixture;

// Too large for the memory's cache, so every rendering after the first is the store's or drawn anew.
TEST_F(KeptDrawing, IsTheDrawingAsDrawnAndIsDrawnAnewOnceChanged) {
    const ScratchFolder folder;
    QTemporaryFile drawing;
    // Opening the temporary file again keeps its path, so a new colour changes the contents under
    // an unchanged name. It is emptied first and closed last, so that a reader finds one whole
    // drawing.
    const auto draw = [&drawing](const char* colour) {
        drawing.open();
        drawing.resize(0);
        drawing.write(fmt::format(R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="{}"
                                     stroke="#123" stroke-width="9"/></svg>)",
                                  colour)
                          .c_str());
        drawing.close();
    };
    draw("#fa0");
    ArtLibrary& art = stage.Drawings();
    constexpr QSize Size(800, 700);
    // Rendered before the library has a folder, as the reference for what comes from the store
    // later.
    const QImage drawn = art.Render(drawing.fileName(), Size);
    art.KeepLargeDrawingsIn(folder.Path());
    EXPECT_EQ(art.Render(drawing.fileName(), Size), drawn);
    // The file must be there before the next rendering, or that one would be drawn anew and prove
    // nothing about reading back.
    EXPECT_EQ(FilesSoonIn(folder.Path(), 1), 1);
    // The same drawing again is the one read back, and is not written again.
    EXPECT_EQ(art.Render(drawing.fileName(), Size), drawn);

    draw("#0af");
    // Path and size are as before, so the new picture shows that the stored one is looked up by
    // the drawing's contents.
    const QImage redrawn = art.Render(drawing.fileName(), Size);
    EXPECT_NE(redrawn, drawn);
    // The centre of 800 x 700 is the centre of the circle, where #0af is 00AAFF.
    EXPECT_EQ(redrawn.pixel(400, 350), 0xFF00AAFF);
    art.StopKeepingDrawings();
    // Counted without waiting, so the second file must have been written by the time
    // StopKeepingDrawings returns. Stopping leaves the kept files in place.
    EXPECT_EQ(FilesIn(folder.Path()), 2);
}

}  // namespace
}  // namespace tarvelon
