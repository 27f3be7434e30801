#pragma once

#include <string>
#include <vector>

namespace tarvelon {

/// How long each chapter takes the keen player.
class Pacing {
public:
    /// Books the time since the last call to the chapter that was being played.
    void Observe();
    /// Leaves the time since the last call out: somebody else had the game.
    void Resume();
    void NoteBreak(double seconds);

    /// Seconds of play since a level or the chapter last changed.
    double SecondsPlayedWithoutProgress() const { return _playedWithoutProgress; }

    /// A Markdown table.
    std::string Report() const;

private:
    struct Chapter {
        int world = 0;
        int index = 0;
        int visits = 1;
        double playedSeconds = 0;
        double doneAtSeconds = 0;  ///< Since the first observation, breaks included.
        double longestSaving = 0;  ///< Of play without a purchase, while something was on sale.
        double largestBalance = 0;
    };

    std::vector<Chapter> _chapters;
    double _lastObserved = 0;
    double _elapsed = 0;
    double _saving = 0;
    double _playedWithoutProgress = 0;
    int _levels = 0;
};

}  // namespace tarvelon
