#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/ports/i_mixer.h"

namespace tarvelon {

/// The older layer's sound player. It starts a voice for every play and forgets it when it ends, and it follows the
/// older record's two switches. A clip is named by its sound id.
class sounder2 {
public:
    enum class group_name { default_group };
    enum class playing_type { music, sounds };

    sounder2();
    static sounder2& instance();

    /// A sound that is switched off is not started; music that is switched off starts silently.
    void play(const std::string& clip, bool loop = false, group_name group = group_name::default_group);
    void play_button_down_sound() { play("button_down"); }
    void play_button_up_sound() { play("button_up"); }
    /// The press and the release have each made their sound already.
    void play_button_click() {}

    void mute() { set_global_volume(0); }
    void unmute() { set_global_volume(1); }
    void update_volumes();
    void enable_music(bool value);
    void register_as_music(const std::string& clip) { m_musics.insert(clip); }
    void toggle(group_name group, bool value);
    void toggle(const std::string& clip, bool value);

    bool is_playing(const std::string& clip) const;
    void stop(const std::string& clip);
    void stop_all() { m_sources.clear(); }

private:
    struct audio_source {
        std::string m_clip;
        group_name m_group;
        std::unique_ptr<IAudioSource> m_source;
        float m_local_volume = 1;
    };

    bool is_allowed(const std::string& clip) const;
    void set_global_volume(float volume);
    void toggle_where(const std::function<bool(const audio_source&)>& matches, bool value);
    void forget_finished();

    std::vector<audio_source> m_sources;
    std::set<std::string> m_musics;
    float m_global_volume = 1;
    Subscription m_frames;
};

}  // namespace tarvelon
