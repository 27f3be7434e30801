/*
 * Plays clips through the mixer and keeps an entry for each started voice until it finishes or is
 * stopped. The usual loudness of a voice is the shared volume times its own local volume, so
 * muting everything does not lose what was toggled for one clip. Whether a clip may be heard is
 * read from the older record at each call: registered music follows one switch, every other clip
 * the other. Music therefore has to be registered before its first play.
 */
#include "services/older/sounder2.h"

#include <algorithm>

#include "engine/engine.h"
#include "services/older/application.h"

namespace tarvelon {

// m_frames is the last member, so it is destroyed before the list that its handler walks.
sounder2::sounder2() : m_frames(engine::Loop().Updated.Subscribe(this, &sounder2::forget_finished)) {}

sounder2& sounder2::instance() {
    return engine::Singleton<sounder2>();
}

void sounder2::play(const std::string& clip, bool loop, group_name group) {
    auto& mixer = engine::Port<IMixer>();
    const bool allowed = is_allowed(clip);
    // The condition covers both tests: a clip is loaded when it is allowed or is music. A null
    // result, whether from the switch or from the mixer, ends the call without an entry.
    if (const auto loaded = allowed || m_musics.contains(clip) ? mixer.Load(clip) : nullptr) {
        audio_source entry{clip, group, mixer.CreateSource(), allowed ? 1.0f : 0.0f};
        // The volume is set before Play, so music that is switched off does not sound for a moment
        // at its start.
        entry.m_source->SetVolume(m_global_volume * entry.m_local_volume);
        entry.m_source->Play(loaded, loop);
        m_sources.push_back(std::move(entry));
    }
}

// Voices whose switch is off are passed over and keep the volume they have. Unmuting thus does not
// bring up music that was started silently.
void sounder2::update_volumes() {
    for (const audio_source& entry : m_sources) {
        if (is_allowed(entry.m_clip)) {
            entry.m_source->SetVolume(m_global_volume * entry.m_local_volume);
        }
    }
}

// Goes by the value passed in, not by the record or the local volumes. While everything is muted
// the shared volume is 0, so switching on leaves the music silent.
void sounder2::enable_music(bool value) {
    for (const audio_source& entry : m_sources) {
        if (m_musics.contains(entry.m_clip)) {
            entry.m_source->SetVolume(value ? m_global_volume : 0);
        }
    }
}

void sounder2::toggle(group_name group, bool value) {
    toggle_where([group](const audio_source& entry) { return entry.m_group == group; }, value);
}

void sounder2::toggle(const std::string& clip, bool value) {
    toggle_where([&clip](const audio_source& entry) { return entry.m_clip == clip; }, value);
}

bool sounder2::is_playing(const std::string& clip) const {
    const auto first = std::ranges::find(m_sources, clip, &audio_source::m_clip);
    return first != m_sources.end() && first->m_source->IsPlaying();
}

void sounder2::stop(const std::string& clip) {
    std::erase_if(m_sources, [&clip](const audio_source& entry) { return entry.m_clip == clip; });
}

bool sounder2::is_allowed(const std::string& clip) const {
    const save_data::settings& settings = application::instance().data.settings_save_data;
    return (m_musics.contains(clip) ? settings.music : settings.sounds).data();
}

// The value is kept as well as applied, so a clip started while muted begins at 0 too.
void sounder2::set_global_volume(float volume) {
    m_global_volume = volume;
    update_volumes();
}

void sounder2::toggle_where(const std::function<bool(const audio_source&)>& matches, bool value) {
    for (audio_source& entry : m_sources) {
        if (matches(entry) && is_allowed(entry.m_clip)) {
            entry.m_local_volume = value ? 1 : 0;
        }
    }
    update_volumes();
}

void sounder2::forget_finished() {
    std::erase_if(m_sources, [](const audio_source& entry) { return !entry.m_source->IsPlaying(); });
}

}  // namespace tarvelon
