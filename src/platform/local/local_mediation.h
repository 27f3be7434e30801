#pragma once

#include <map>

#include "engine/ports/i_mediation_service.h"
#include "engine/task.h"
#include "platform/local/service_settings.h"

namespace tarvelon {

/// Fills or fails by the settings, and shows the game's own card through the `IAdCard` port. A rewarded card that is
/// closed before its countdown ends pays nothing.
class LocalMediation final : public IMediationService {
public:
    explicit LocalMediation(ServiceSettings settings) : _settings(std::move(settings)) {}

    // Only whether a key was given is kept, for the debug report.
    void SetSdkKey(const std::string& key) override { _hasKey = !key.empty(); }
    void SetExtraParameter(const std::string& name, const std::string& value) override { _parameters[name] = value; }
    void SetUnitParameter(const std::string& unit, const std::string& name, const std::string& value) override;
    void Initialize(const std::vector<std::string>& units) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void ShowDebugger() override;

private:
    // The counts grow with each load request and each display that is begun; only the report reads
    // them.
    struct Unit {
        bool isReady = false;
        int requests = 0;
        int impressions = 0;
    };

    std::string DebugReport() const;
    bool Fills(const std::string& unit) const;
    Task<> ReportInitialized();
    Task<> FinishLoad(AdFormat format, std::string unit);
    Task<> FailToDisplay(AdFormat format, std::string unit);
    Task<> Display(AdFormat format, std::string unit);

    ServiceSettings _settings;
    bool _hasKey = false;
    bool _isShowing = false;
    std::map<std::string, std::string> _parameters;
    std::map<std::string, Unit> _units;
    // Declared last and so destroyed first, while the maps and flags that the tasks use still
    // exist.
    TaskScope _tasks;
};

}  // namespace tarvelon
