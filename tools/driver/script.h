#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelon {

/// The words of a step, taken from the front. Asking for what is not there throws `StepFailure`.
class Words {
public:
    explicit Words(std::string_view text);

    std::string Word();
    double Number();
    /// A number that is not negative.
    double Amount();
    /// All that is left, spaces and all.
    std::string Rest();
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

struct ScriptLine {
    int number = 0;
    std::string text;
};

/// The lines that hold a step, without their comments.
std::vector<ScriptLine> SplitScript(std::string_view script);

}  // namespace tarvelon
