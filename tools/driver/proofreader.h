#pragma once

#include <QQuickItem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driver/simulation.h"

namespace tarvelon {

/// Reads what the player is about to act on in every language the game speaks, and throws `StepFailure` when a text
/// does not fit its label. Each window is read again only when it shows other texts.
class Proofreader {
public:
    explicit Proofreader(Simulation& simulation) : _simulation(simulation) {}

    void Read();

private:
    void LayOut();

    Simulation& _simulation;
    std::set<std::pair<const QQuickItem*, std::string>> _read;
};

/// The shown texts of the screen that are too large for their labels.
std::vector<std::string> TextsTooLarge();
/// No shown text of the screen is too large for its label; those that are go to the log.
bool AllTextFits();

}  // namespace tarvelon
