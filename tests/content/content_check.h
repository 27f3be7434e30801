#pragma once

#include <fmt/core.h>

#include <set>

#include "core/content/game_content.h"

namespace tarvelon {

/// A place in a content file, and the list that its faults go to. Each fault names the file and the JSON path.
class Place {
public:
    Place(std::vector<std::string>& faults, std::string_view file)
        : _faults(faults), _name(fmt::format("{}: $", file)) {}

    Place operator[](std::string_view member) const { return {*this, fmt::format(".{}", member)}; }
    Place operator[](std::size_t index) const { return {*this, fmt::format("[{}]", index)}; }

    bool Require(bool holds, std::string_view fault) const {
        if (!holds) {
            _faults.push_back(fmt::format("{}: {}", _name, fault));
        }
        return holds;
    }

    /// Calls `check(item, its place)` for each of a list.
    void Each(const auto& items, const auto& check) const {
        for (std::size_t i = 0; i < std::size(items); ++i) {
            check(items[i], (*this)[i]);
        }
    }

    template <class Key = std::identity>
    void RequireAscending(const auto& items, Key key = {}) const {
        Require(std::ranges::is_sorted(items, {}, key), "must be in ascending order");
    }

    void RequireUnique(std::set<std::string>& seen, const std::string& id) const {
        Require(!id.empty() && seen.insert(id).second, fmt::format("the id \"{}\" is empty or taken", id));
    }

private:
    Place(const Place& parent, const std::string& step) : _faults(parent._faults), _name(parent._name + step) {}

    std::vector<std::string>& _faults;
    std::string _name;
};

/// The pictures, templates, sounds and texts that there are to refer to.
struct Catalogue {
    /// Adds a fault for a text that is defined twice, lacks a language, or whose languages differ in placeholders.
    Catalogue(const IContent& files, std::vector<std::string>& faults);

    std::set<std::string> assets;
    std::set<std::string> sounds;
    std::set<std::string> texts;
};

/// What the rules take for granted about the models.
void CheckModels(const GameContent& game, std::vector<std::string>& faults);

/// What the goals, offers, cards and events take for granted.
void CheckProgression(const GameContent& game, std::vector<std::string>& faults);

/// The models fit the screens that have a fixed number of views for them.
void CheckScreens(const GameContent& game, const IContent& code, std::vector<std::string>& faults);
/// Every asset, sound, text and item that a model names exists.
void CheckReferences(const GameContent& game, const IContent& files, std::vector<std::string>& faults);

/// No chapter's music repeats within a few minutes, nor is it the music of a chapter heard just before or after.
void CheckMusic(const GameContent& game, const IContent& files, std::vector<std::string>& faults);

/// Compares what the code, the templates and the models name with what there is: nothing is missing or left over.
void CheckUsage(const IContent& code, const IContent& files, std::vector<std::string>& faults);

}  // namespace tarvelon
