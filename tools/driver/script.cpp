/*
 * Cuts a script into steps that keep their line numbers, and a step into words. `Words` holds a
 * view that shrinks from the front with each word taken, so callers must ask in the order of the
 * step's grammar, and the text must outlive the object.
 */
#include "driver/script.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "driver/step_failure.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace tarvelon {

Words::Words(std::string_view text) : _rest(Trim(text)) {}

std::string Words::Word() {
    if (_rest.empty()) {
        throw StepFailure("a word is missing");
    }
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest = Trim(_rest.substr(word.size()));
    return std::string(word);
}

double Words::Number() {
    const std::string word = Word();
    const auto number = ParseNumber<double>(std::string_view(word).substr(word.starts_with('+') ? 1 : 0));
    if (!number || !std::isfinite(*number)) {
        throw StepFailure("\"{}\" is not a number", word);
    }
    return *number;
}

double Words::Amount() {
    const double number = Number();
    if (number < 0) {
        throw StepFailure("{} is negative", number);
    }
    return number;
}

std::string Words::Rest() {
    // Leaves nothing behind, so that a later `ExpectEnd` passes.
    return std::string(std::exchange(_rest, {}));
}

void Words::ExpectEnd() const {
    if (!_rest.empty()) {
        throw StepFailure("\"{}\" is one thing too many", _rest);
    }
}

std::vector<ScriptLine> SplitScript(std::string_view script) {
    std::vector<ScriptLine> steps;
    std::istringstream lines{std::string(script)};
    std::string line;
    // Blank and comment lines count too: in "# a", "", "wait 2" the step gets number 3.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A '#' cuts the line wherever it stands, even inside a word.
        const std::string_view text = Trim(std::string_view(line).substr(0, line.find('#')));
        if (!text.empty()) {
            steps.push_back({number, std::string(text)});
        }
    }
    return steps;
}

}  // namespace tarvelon
