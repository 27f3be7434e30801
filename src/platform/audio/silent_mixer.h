#pragma once

#include "engine/ports/i_mixer.h"

namespace tarvelon {

/// For a machine without sound, and for the driver: it finds the same sounds as the real mixer, and they last as
/// long, by the engine's clock.
class SilentMixer final : public IMixer {
public:
    std::shared_ptr<const IAudioClip> Load(std::string_view soundId) override;
    std::unique_ptr<IAudioSource> CreateSource() override;
};

}  // namespace tarvelon
