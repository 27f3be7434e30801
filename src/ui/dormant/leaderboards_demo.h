#pragma once

#include "core/leaderboard/leaderboard_generator.h"
#include "core/leaderboard/leaderboards_models_registry.h"
#include "engine/ports/i_preferences.h"
#include "view/behaviour.h"
#include "view/widgets/text_field.h"

namespace tarvelon {

/// Runs an event's rivals by hand, to tune their profiles. Put a `LeaderboardsPanel` in a scene to see it.
/// What cannot be done is said in the output, and leaves the leaderboard as it was.
class LeaderboardsDemo : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    TARVELON_INJECT(Behaviour)
    TARVELON_FIELD(TextField, serverTime)
    TARVELON_FIELD(TextField, duration)
    TARVELON_FIELD(TextField, playerScore)
    TARVELON_TEXT(eventId, "event_100")
    TARVELON_TEXT_PROPERTY(output, Output, )

public:
    using Behaviour::Behaviour;

    void Construct(LeaderboardsModelsRegistry& registry, IPreferences& preferences);

    Q_INVOKABLE void CreateNew();
    Q_INVOKABLE void Process();
    Q_INVOKABLE void PrintRows();
    Q_INVOKABLE void Serialize();
    Q_INVOKABLE void Load();
    Q_INVOKABLE void LoadFromBuffer();

private:
    void Resume(std::string_view json);
    bool Require(bool condition, std::string_view complaint);
    void Print(std::string_view line) { SetOutput(fmt::format("{}{}\n", Output(), line)); }

    const LeaderboardsModelsRegistry* _registry = nullptr;
    IPreferences* _preferences = nullptr;
    std::unique_ptr<LeaderboardGenerator> _generator;
};

}  // namespace tarvelon
