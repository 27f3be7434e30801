/*
 * Checks that the content fits the interface, by reading the QML templates as plain text.
 * ScreenRules takes a count or a number from the content, has a Template find its counterpart with
 * a regular expression and reports where the two disagree. A template that cannot be read becomes
 * an empty text, whose lists count as 0 views and whose numbers read as 0.
 */
#include <regex>

#include "content/content_check.h"
#include "engine/numbers.h"

namespace tarvelon {
namespace {

/// What a template of the interface states outright. What it does not state reads as 0, and so fails its rule.
class Template {
public:
    Template(const IContent& code, const std::string& path) : _text(code.Read(path).value_or("")) {}

    /// How many views it lists for a field.
    std::size_t Views(std::string_view field) const {
        const std::string list = Stated(field, R"(\[([^\]]+)\])");
        // "[a, b, c]" has two commas and so three views. The items must therefore hold no commas
        // of their own, and the list must not end with one.
        return list.empty() ? 0 : std::ranges::count(list, ',') + 1;
    }
    // Only digits and dots are taken, so the template must state a plain number. A minus sign
    // prevents the match and the value reads as 0.
    double Number(std::string_view field) const { return ParseNumber<double>(Stated(field, "([\\d.]+)")).value_or(0); }
    bool Mentions(std::string_view text) const { return _text.find(text) != std::string::npos; }

private:
    std::string Stated(std::string_view field, std::string_view value) const {
        std::smatch match;
        // The word boundary keeps a field from matching the tail of a longer name. The first match
        // in the file counts, and `value` must bring the one group that is returned.
        return std::regex_search(_text, match, std::regex(fmt::format("\\b{}: {}", field, value))) ? match.str(1) : "";
    }

    std::string _text;
};

class ScreenRules {
public:
    ScreenRules(const GameContent& game, const IContent& code, std::vector<std::string>& faults)
        : _game(game), _code(code), _faults(faults) {}

    void Check() const {
        CheckWheel();
        RequireRoom(Place(_faults, "models/game.json")["WorldGoalsCount"], _game.Game.WorldGoalsCount,
                    "ui/popups/goals/goals_popup.qml", "goalViews");
        RequireRoom(Place(_faults, "models/shop.json")["GoldOffers"], _game.Shop.GoldOffers.size(),
                    "ui/popups/shop/buy_gold_popup.qml", "offerCosts");
        for (const int id : _game.Worlds.AvailableWorldsIds()) {
            CheckWorld(*_game.Worlds.GetWorldModel(id), Place(_faults, fmt::format("models/worlds/world_{}.json", id)));
        }
    }

private:
    void CheckWheel() const {
        const std::string path = "ui/popups/wheel/watch_ad_for_booster_popup.qml";
        const Template wheel(_code, path);
        const std::size_t sectors = wheel.Views("boosters");
        // The counts must be equal here, unlike in RequireRoom, since a spare sector would have no
        // prize.
        Place(_faults, "models/game.json")["BoostersForADRewardsTemplate"]["AvailableRewardTypes"].Require(
            _game.Game.BoostersForADRewardsTemplate.AvailableRewardTypes.size() == sectors,
            fmt::format("needs a prize for each of the wheel's {} sectors", sectors));

        // A maximum of 720 at an acceleration of 360 takes 2 s to reach, so the spin must last at
        // least 2 s. If the acceleration is not stated, the quotient is infinite, or not a number
        // when the maximum is 0 too.
        const double spinUp = wheel.Number("rotationPerSecondMax") / wheel.Number("rotationAccelerationPerSec");
        Place(_faults, path)["rotationBeforeStartStoppingMinSec"].Require(
            wheel.Number("rotationBeforeStartStoppingMinSec") >= spinUp, "the spin is shorter than the spin-up");
    }

    void CheckWorld(const TarvelonWorldModel& world, const Place& file) const {
        const Template mainScreen(_code, "ui/main_screen/main_screen_ui_controller.qml");
        // Looks for the world as a key of a map: world 3 needs "3" in quotes, then a colon and a
        // space.
        file["WorldId"].Require(mainScreen.Mentions(fmt::format("\"{}\": ", world.WorldId)),
                                "the main screen has no place for its energy bar");
        file["Collectables"].Require(!world.IsMainWorld || world.Collectables, "a campaign shows their button");
        if (world.EventData) {
            RequireRoom(file["EventData"]["ScoreRewards"], world.EventData->ScoreRewards.size(),
                        "ui/main_screen/widgets/EventBlock.qml", "eventScoreTargets");
        }
    }

    void RequireRoom(const Place& place, std::size_t count, const std::string& path, std::string_view field) const {
        const std::size_t views = Template(_code, path).Views(field);
        // Spare views are allowed: with 3 of them, 0 to 3 entries pass and a fourth is a fault.
        place.Require(count <= views, fmt::format("{} has room for {}", path, views));
    }

    const GameContent& _game;
    const IContent& _code;
    std::vector<std::string>& _faults;
};

}  // namespace

void CheckScreens(const GameContent& game, const IContent& code, std::vector<std::string>& faults) {
    ScreenRules(game, code, faults).Check();
}

}  // namespace tarvelon
