/*
 * Looks a sound up in the mounted resources and works out its length from two numbers in the
 * encoded bytes, without decoding any audio.
 */
#include "platform/audio/sound_file.h"

#include <fmt/format.h>

#include <QResource>
#include <QtEndian>

namespace tarvelon {
namespace {

// Offsets from the Ogg and Vorbis formats: the last page counts the samples, the first packet gives their rate.
constexpr qsizetype SampleCountInPage = 6;
constexpr qsizetype SampleRateInHeader = 12;

template <class Number>
Number NumberAt(const QByteArray& bytes, qsizetype mark, qsizetype offset) {
    // A search that found nothing gives a mark of -1; that, or a number that would run past the
    // end, reads as 0, which `Find` turns down.
    const bool inside = mark >= 0 && mark + offset + qsizetype{sizeof(Number)} <= bytes.size();
    return inside ? qFromLittleEndian<Number>(bytes.constData() + mark + offset) : 0;
}

}  // namespace

std::optional<SoundFile> SoundFile::Find(std::string_view soundId) {
    const QResource resource(QString::fromStdString(fmt::format(":/content/sounds/{}.ogg", soundId)));
    const QByteArray bytes = resource.uncompressedData();
    // The length is given because the pattern ends in a zero byte, which would otherwise be
    // dropped.
    const auto samples = NumberAt<qint64>(bytes, bytes.lastIndexOf(QByteArrayView("OggS\0", 5)), SampleCountInPage);
    const auto rate = NumberAt<quint32>(bytes, bytes.indexOf("\x01vorbis"), SampleRateInHeader);
    if (samples <= 0 || rate == 0) {
        return std::nullopt;
    }
    // 96000 samples at a rate of 48000 last 2 seconds.
    return SoundFile{bytes, static_cast<float>(samples) / static_cast<float>(rate)};
}

}  // namespace tarvelon
