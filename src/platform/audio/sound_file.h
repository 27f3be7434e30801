#pragma once

#include <QByteArray>
#include <optional>
#include <string_view>

namespace tarvelon {

/// One of the game's sounds, still encoded as Ogg Vorbis.
struct SoundFile {
    QByteArray Bytes;
    float Seconds = 0;

    /// The sound of that id in the mounted content; nothing when it is missing or not Ogg Vorbis.
    static std::optional<SoundFile> Find(std::string_view soundId);
};

}  // namespace tarvelon
