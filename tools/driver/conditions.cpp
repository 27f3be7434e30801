/*
 * Turns the words of a script step into a predicate that can be called again and again. The first
 * word picks the kind, and whatever that kind needs is taken from the same `Words`, from left to
 * right. Names, bounds and starting points are fixed while reading, whereas the state of the game
 * is looked up at each call. Some predicates keep a reference to the `Witness`, which therefore
 * has to outlive them.
 */
#include "driver/conditions.h"

#include <QDirIterator>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "core/worlds/i_current_world_data_provider.h"
#include "core/worlds/tarvelon_world_data_provider.h"
#include "driver/items.h"
#include "driver/proofreader.h"
#include "driver/screen.h"
#include "driver/step_failure.h"
#include "view/drawing/label.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

const ICurrentWorldDataProvider& World() {
    return screen::Service<ICurrentWorldDataProvider>();
}

bool IsFinished(int worldId) {
    return screen::Service<TarvelonWorldDataProvider>().GetWorldData(worldId, false)->IsFinishRewardGathered();
}

bool IsComplete() {
    const auto& worlds = screen::Service<TarvelonWorldDataProvider>().Registry().WorldModels;
    return std::ranges::all_of(worlds, IsFinished, &TarvelonWorldModel::WorldId);
}

Condition Further() {
    const auto standing = [] {
        return std::pair(World().CurrentWorldId(), World().CurrentWorldState().TotalUpgradesLevel());
    };
    return [standing, from = standing()]() mutable {
        const auto now = standing();
        // Level totals of two worlds cannot be compared, so a change of world sets a new starting
        // point. Going from 40 levels to a world with 3 makes 4 enough.
        if (now.first != from.first) {
            from = now;
        }
        // Once every world is finished this holds without a new level, so that waiting for
        // progress can end.
        return now.second > from.second || IsComplete();
    };
}

bool IsOpen(const std::string& type) {
    const std::string className = "tarvelon::" + type;
    // `inherits` also accepts classes derived from the named one, and wants the name with its
    // namespace.
    const auto isOne = [&className](const QQuickItem* window) { return window->inherits(className.c_str()); };
    return std::ranges::any_of(screen::Popups(), isOne) || std::ranges::any_of(screen::Overlays(), isOne);
}

bool IsEnabled(const std::string& name) {
    const QQuickItem* const item = screen::Find(name);
    return items::IsShown(item) && item->property("interactable").toBool();
}

bool Says(const std::string& name, const std::string& text) {
    QQuickItem* const item = screen::Find(name);
    return items::IsShown(item) && items::TextOf(*item) == text;
}

/// Every popup has a template named after it, so the templates are the list of all popups.
bool HasOpenedAllBut(const std::string& excused, const Witness& witness) {
    const QStringList known = ToQStrings(witness.WindowsSeen()) + ToQString(excused).split(' ');
    bool hasOpenedAll = true;
    for (QDirIterator files(":/ui", {"*_popup.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // File names are compared without underscores and case, so `daily_gift_popup` would match
        // `DailyGiftPopup`. The loop runs on after a miss, so that the log names every popup left
        // out.
        if (const QString name = files.nextFileInfo().baseName();
            !known.contains(QString(name).remove('_'), Qt::CaseInsensitive)) {
            log::Warning("This popup was never opened: {}", name.toStdString());
            hasOpenedAll = false;
        }
    }
    return hasOpenedAll;
}

Condition ReadComparison(const std::string& figure, Words& words, const Witness& witness) {
    static const std::map<std::string, std::function<bool(double, double)>> comparisons{
        {"==", std::equal_to()},   {"!=", std::not_equal_to()}, {"<", std::less()},
        {"<=", std::less_equal()}, {">", std::greater()},       {">=", std::greater_equal()}};
    // Checked while reading, so a misspelt condition fails at once instead of never coming true.
    if (!witness.State().value(figure, nlohmann::ordered_json()).is_number()) {
        throw StepFailure("there is no condition \"{}\"", figure);
    }
    // A copy looks ahead for the sign. If the word is none, `words` stays where it was and the
    // comparison is for equality: a figure followed by `5` means the same as one followed by `==
    // 5`.
    Words afterSign = words;
    const auto sign = comparisons.find(afterSign.Word());
    if (sign != comparisons.end()) {
        words = afterSign;
    }
    const auto& compare = sign == comparisons.end() ? comparisons.at("==") : sign->second;
    const bool isAgainstMark = Words(words).Word() == "mark";
    if (isAgainstMark) {
        words.Word();
    }
    // The bound is settled here, so a mark set later does not move it.
    const double bound = isAgainstMark ? witness.Marked(figure) : words.Number();
    return [=, &witness] { return compare(witness.State().at(figure), bound); };
}

}  // namespace

Condition ReadCondition(Words& words, const Witness& witness) {
    static const std::map<std::string, Condition> plain{
        {"ready", screen::IsReady}, {"complete", IsComplete}, {"fits", AllTextFits}};
    static const std::map<std::string, bool (*)(const std::string&)> named{
        {"popup", IsOpen},
        {"visible", [](const std::string& name) { return items::IsShown(screen::Find(name)); }},
        {"enabled", IsEnabled}};

    const std::string kind = words.Word();
    if (plain.contains(kind)) {
        return plain.at(kind);
    }
    if (named.contains(kind)) {
        return std::bind_front(named.at(kind), words.Word());
    }
    if (kind == "further") {
        return Further();
    }
    if (kind == "finished") {
        // Of the world that the step begins in: an episode's reward takes the player home at once.
        return std::bind_front(IsFinished, World().CurrentWorldId());
    }
    if (kind == "text") {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and `Rest` must come after the name.
        const std::string name = words.Word();
        return std::bind_front(Says, name, words.Rest());
    }
    if (kind == "logged") {
        return [&witness, text = words.Rest()] { return witness.HasLogged(text); };
    }
    if (kind == "opened_all_but") {
        return [&witness, excused = words.Rest()] { return HasOpenedAllBut(excused, witness); };
    }
    if (kind == "not") {
        // Negates whatever condition follows, including another `not`.
        return std::not_fn(ReadCondition(words, witness));
    }
    return ReadComparison(kind, words, witness);
}

}  // namespace tarvelon
