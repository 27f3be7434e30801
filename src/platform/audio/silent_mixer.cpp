/*
 * Keeps time in place of playing anything: a clip is only the length read from its sound file, and
 * a source is only the moment when its clip would end, which is compared with the engine's
 * unscaled clock.
 */
#include "platform/audio/silent_mixer.h"

#include <cmath>

#include "engine/engine.h"
#include "platform/audio/sound_file.h"

namespace tarvelon {
namespace {

class SilentClip final : public IAudioClip {
public:
    explicit SilentClip(float length) : _length(length) {}

    float Length() const override { return _length; }

private:
    float _length;
};

class SilentSource final : public IAudioSource {
public:
    void Play(std::shared_ptr<const IAudioClip> clip, bool looped) override {
        // Without a clip it ends at once, and looped it never does; 2.5 seconds begun at 10 end at
        // 12.5.
        _end = !clip ? 0 : looped ? INFINITY : engine::UnscaledTime() + clip->Length();
    }
    void Stop() override { _end = 0; }
    bool IsPlaying() const override { return engine::UnscaledTime() < _end; }
    void SetVolume(float) override {}
    void SetMute(bool) override {}

private:
    double _end = 0;
};

}  // namespace

std::shared_ptr<const IAudioClip> SilentMixer::Load(std::string_view soundId) {
    const auto file = SoundFile::Find(soundId);
    return file ? std::make_shared<SilentClip>(file->Seconds) : nullptr;
}

std::unique_ptr<IAudioSource> SilentMixer::CreateSource() {
    return std::make_unique<SilentSource>();
}

}  // namespace tarvelon
