/*
 * Plays the mediation service for tests, which decide what fills and how each show ends. Load
 * notes its time and queues an answer that runs when the next frame starts. Show takes the unit
 * out of the ready set and remembers it with its format, so that Reward, Hide and FailDisplay
 * raise their events for the latest one. Launch comes first in each run, since it binds the port
 * and subscribes to the frames.
 */
#pragma once

#include <map>
#include <set>

#include "engine/ports/i_mediation_service.h"
#include "services/developer_constants.h"

namespace tarvelon {

/// Answers every load in the next frame. The test ends each advertisement by hand.
class FakeMediation final : public IMediationService {
public:
    void SetSdkKey(const std::string&) override {}
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetUnitParameter(const std::string&, const std::string&, const std::string&) override {}
    void Initialize(const std::vector<std::string>&) override {
        ++starts;
        _answers.emplace_back([this] { Initialized.Raise(); });
    }
    void Load(AdFormat format, const std::string& unit) override {
        requestTimes[unit].push_back(engine::Time());
        _answers.emplace_back([=, this] {
            // This only keeps a unit from becoming ready: one that is ready already still answers
            // as loaded.
            if (!neverFills.contains(unit)) {
                ready.insert(unit);
            }
            (IsReady(unit) ? On(format).Loaded : On(format).LoadFailed).Raise(unit);
        });
    }
    bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
    void Show(AdFormat format, const std::string& unit) override {
        ready.erase(unit);
        shown.push_back(unit);
        _format = format;
    }
    void ShowDebugger() override {}

    /// Binds this to a new run, with nothing loaded.
    void Launch(Container& ports) {
        ports.BindInstance<IMediationService>(*this);
        // The start count, neverFills and shown are kept, so a test can prepare them beforehand
        // and count across launches.
        ready.clear();
        requestTimes.clear();
        _answers.clear();
        _frames = engine::Loop().FrameStarted.Subscribe([this] {
            // The queue is emptied before the answers run, so a load made by an answer waits for
            // the following frame.
            for (const auto& answer : std::exchange(_answers, {})) {
                answer();
            }
        });
        developer_constants& build = developer_constants::instance();
        build.rewarded_ad_unit_id = "rewarded";
        build.rewarded_ad_unit_id_high_cpm = "rewarded+";
        build.interstitial_ad_unit_id = "inter";
        build.interstitial_ad_unit_id_high_cpm = "inter+";
    }

    // Needs an earlier Show, as back() of an empty list is undefined; the same holds for the two
    // below.
    void Reward() { On(_format).RewardReceived.Raise(shown.back()); }
    void Hide() { On(_format).Hidden.Raise(shown.back()); }
    void FailDisplay() { On(_format).DisplayFailed.Raise(shown.back()); }

    int starts = 0;
    std::set<std::string> neverFills;
    std::set<std::string> ready;
    std::vector<std::string> shown;
    std::map<std::string, std::vector<double>> requestTimes;

private:
    AdFormat _format{};
    std::vector<std::function<void()>> _answers;
    Subscription _frames;
};

}  // namespace tarvelon
