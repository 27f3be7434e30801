#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/log.h"

namespace tarvelon {

/// Keeps what happened in a run: the log, and which windows were opened. Make it before the game, to hear its first
/// words. Error lines also go to standard error; with `isVerbose`, all lines do.
class Witness {
public:
    explicit Witness(bool isVerbose);

    /// Call once the game exists.
    void WatchWindows();

    int Errors() const { return _errors; }
    bool HasLogged(std::string_view text) const;
    const std::vector<std::string>& WindowsSeen() const { return _windowsSeen; }

    /// The run so far and the game as it stands.
    nlohmann::ordered_json State() const;
    /// Keeps the state's numbers, for later ones to be compared with.
    void Mark();
    /// Throws `StepFailure` before the first mark.
    double Marked(const std::string& figure) const;

private:
    void OnLogged(log::Level level, std::string_view line);
    void NoteWindows();
    void NoteWindow(const QQuickItem* window);

    bool _isVerbose;
    int _errors = 0;
    int _warnings = 0;
    std::string _log;
    std::vector<std::string> _windowsSeen;
    std::map<std::string, double> _marked;
    QPointer<QQuickItem> _watchedCanvas;
    Subscription _openings;
    Subscriptions _subscriptions;
};

}  // namespace tarvelon
