/*
 * Records what is sent to analytics and attribution, and imitates a mixer without making a sound.
 * Load hands out named clips, and sources turn the engine's clock into playing or finished. Each
 * source enters itself in a set shared with the mixer, which Audible goes through to tell what can
 * be heard.
 */
#include "support/fake_services.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/engine.h"

namespace tarvelon {
namespace {

struct NamedClip final : IAudioClip {
    float Length() const override { return FakeMixer::ClipSeconds; }

    std::string id;
};

}  // namespace

// Holds its own share of the set, so that its destructor can still take it out after the mixer has
// gone. Play is different: it uses the mixer itself, which must still exist then.
class FakeMixer::Source final : public IAudioSource {
public:
    explicit Source(FakeMixer& mixer) : _mixer(mixer), _sources(mixer._sources) { _sources->insert(this); }
    ~Source() override { _sources->erase(this); }

    void Play(std::shared_ptr<const IAudioClip> clip, bool looped) override {
        // The cast is unchecked: the clip must be one that FakeMixer::Load made, and not the null
        // that Load returns for a missing sound.
        id = static_cast<const NamedClip&>(*clip).id;
        // Played at 5 with `startsLate` 0.2, a clip of 1 second ends at 6.2. A looped one gets an
        // infinite end and plays until Stop or another Play.
        _end = looped ? HUGE_VAL : engine::Time() + _mixer.startsLate + ClipSeconds;
        _mixer.played.push_back(id);
    }
    void Stop() override { _end = 0; }
    bool IsPlaying() const override { return engine::Time() < _end; }
    void SetVolume(float volume) override { _volume = volume; }
    void SetMute(bool muted) override { _muted = muted; }

    bool IsAudible() const { return IsPlaying() && !_muted && _volume > 0; }

    std::string id;

private:
    FakeMixer& _mixer;
    std::shared_ptr<std::set<const Source*>> _sources;
    double _end = 0;
    float _volume = 1;
    bool _muted = false;
};

void FakeAnalytics::LogEvent(const std::string& name, const EventParameters& values) {
    names.push_back(name);
    lastParameters[name] = values;
}

void FakeAttribution::TrackEvent(const AttributionEvent& event) {
    // A reference to the new entry, so the loop extends it in place: token "abc" with level=3
    // becomes "abc level=3".
    std::string& line = events.emplace_back(event.Token);
    for (const auto& [name, value] : event.Parameters) {
        line += fmt::format(" {}={}", name, value);
    }
}

std::shared_ptr<const IAudioClip> FakeMixer::Load(std::string_view soundId) {
    // A missing sound is not entered in `loaded`.
    if (missing.contains(soundId)) {
        return nullptr;
    }
    const auto clip = std::make_shared<NamedClip>();
    clip->id = loaded.emplace_back(soundId);
    return clip;
}

std::unique_ptr<IAudioSource> FakeMixer::CreateSource() {
    return std::make_unique<Source>(*this);
}

std::multiset<std::string> FakeMixer::Audible() const {
    // A multiset, because two sources playing the same clip count twice.
    std::multiset<std::string> ids;
    for (const Source* source : *_sources) {
        if (source->IsAudible()) {
            ids.insert(source->id);
        }
    }
    return ids;
}

void FakeServices::BindTo(Container& ports) {
    ports.BindInstance<IAnalyticsService>(analytics);
    ports.BindInstance<IAttributionService>(attribution);
    ports.BindInstance<IRemoteConfigService>(remoteConfig);
    ports.BindInstance<IOnlineServices>(online);
    ports.BindInstance<IMixer>(mixer);
}

}  // namespace tarvelon
