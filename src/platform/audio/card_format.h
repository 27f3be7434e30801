#pragma once

namespace tarvelon::card_format {

/// What the game asks of the sound card; the mix bus that feeds it is built for the same.
inline constexpr int SampleRate = 44100;
inline constexpr int Speakers = 2;
inline constexpr int BufferFrames = 1024;
/// The sounds that can play at once, besides the music.
inline constexpr int ChannelCount = 32;

}  // namespace tarvelon::card_format
