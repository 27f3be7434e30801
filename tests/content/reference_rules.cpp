/*
 * Checks that the names in the content lead to something that exists: texts, sounds, assets,
 * boosters, shields and the parts inside pictures. CheckReferences builds a Catalogue of what
 * there is, then lets References walk the JSON files under models. The walk carries two
 * descriptions of where it stands: a path to match against the Rules and a Place for the fault.
 * Names that are put together from a world's id or a picture's number are built here in the same
 * way and looked up in the same catalogue. The links inside SVG files come last and need only the
 * pictures' own text.
 */
#include <fmt/format.h>

#include <regex>

#include "content/content_check.h"
#include "core/shop/i_special_offers_service.h"

namespace tarvelon {
namespace {

using Document = nlohmann::json;

/// Says what the strings at some JSON paths name. A path here is "file/Member/Member", without list indices.
struct Rule {
    // Searched for in the path, not matched against the whole of it, so "Sound$" also fits a
    // longer member name that ends in Sound.
    std::regex paths;
    // A pointer to a member picks the set, because the table is built before there is a Catalogue
    // to point into.
    std::set<std::string> Catalogue::*among;
    /// "{}" stands for the string.
    std::vector<const char*> names{"{}"};
};

// A string is held against every rule that fits its path, not just the first: a SpecialGoldOffers
// Id of "x" needs both the text "offer_x" and the picture "art/shop/packs/x.svg". A leading slash,
// as in "/CardId", asks for the whole member name. Where a rule lists several names, all of them
// must exist.
const Rule Rules[] = {
    {std::regex("(Sound|SoundId|SoundsByChapter|SoundByChapter|MusicsByChapter)$"), &Catalogue::sounds},
    {std::regex("(TextKey|NameKey|NameKeyOverride|BubbleCharacterId|/Upgrades/Id|/CardId|/SetId)$"), &Catalogue::texts},
    {std::regex("(Shields/ShieldId|Boosters/Id|PermanentUpgrades/Id|PrayerBoosts/EffectId)$"),
     &Catalogue::texts,
     {"{}", "{}_desc"}},
    {std::regex("Templates/GoalType$"), &Catalogue::texts, {"{}_goal_name", "{}_goal_description"}},
    {std::regex("Collectables/Presets/Id$"), &Catalogue::texts, {"{}_collectable_name"}},
    {std::regex("SpecialGoldOffers/Id$"), &Catalogue::texts, {"offer_{}"}},
    {std::regex("SpecialGoldOffers/Id$"), &Catalogue::assets, {"art/shop/packs/{}.svg"}},
};

class References {
public:
    References(const GameContent& game, const Catalogue& catalogue) : _game(game), _catalogue(catalogue) {}

    // Goes down depth first and treats a string as a possible name. Numbers, booleans and nulls
    // need no check and fall through.
    void Walk(const Document& node, const std::string& path, const Place& place) const {
        if (node.is_string()) {
            CheckName(node, path, place);
        } else if (node.is_array()) {
            // The items keep the list's own path, so one rule fits them all. Only the Place learns
            // the index.
            place.Each(node, [&](const Document& item, const Place& itsPlace) { Walk(item, path, itsPlace); });
        } else if (node.is_object()) {
            // Both checks run on every object, whatever its path, and recognise what concerns them
            // by its members.
            CheckRange(node, place);
            CheckReward(node, place);
            for (const auto& [name, member] : node.items()) {
                Walk(member, fmt::format("{}/{}", path, name), place[name]);
            }
        }
    }

    void RequireText(const std::string& key, const Place& place) const { Require(_catalogue.texts, key, place); }

private:
    static void Require(const std::set<std::string>& known, const std::string& name, const Place& place) {
        place.Require(known.contains(name), fmt::format("there is no \"{}\"", name));
    }

    void CheckName(const std::string& name, const std::string& path, const Place& place) const {
        const bool isHeroSpeaking = name == "hero" && path.ends_with("BubbleCharacterId");
        const bool isSourceTemplate = name.starts_with(":/");
        // A file ending decides by itself that the name is an asset, and the rules are then
        // skipped. A name that begins with ":/" goes on to the rules instead, which leave it alone
        // unless its path fits one.
        if (!isSourceTemplate && (name.ends_with(".svg") || name.ends_with(".qml"))) {
            Require(_catalogue.assets, name, place);
        } else if (!name.empty() && !isHeroSpeaking) {
            for (const Rule& rule : Rules) {
                // A rule that does not fit yields an empty list of the same type, so the loop
                // below it does not run.
                for (const char* pattern : std::regex_search(path, rule.paths) ? rule.names : decltype(rule.names)()) {
                    Require(_catalogue.*rule.among, fmt::format(fmt::runtime(pattern), name), place);
                }
            }
        }
    }

    static void CheckRange(const Document& node, const Place& place) {
        // An object with neither member compares 0 with 0 and passes. One that states only a Min
        // above 0 fails, because the absent Max counts as 0.
        place.Require(node.value("Min", 0.0) <= node.value("Max", 0.0), "Min is above Max");
    }

    void CheckReward(const Document& node, const Place& place) const {
        // Without the member this stays null, which equals neither "Booster" nor "Shield", so
        // objects that are no rewards pass.
        const Document type = node.value("RewardType", Document());
        const std::string item = node.value("RewardItemId", node.value("ItemId", ""));
        if (const BoosterInfo* const booster = _game.Shop.GetBoosterInfo(item); type == "Booster") {
            place.Require(booster, "there is no booster \"" + item + '"');
            // An unknown booster has already been reported, so it passes here, and the null
            // pointer is not followed.
            place.Require(!booster || booster->BoosterType != Booster::HeavenlyPrayers, "this booster does nothing");
        }
        place.Require(type != "Shield" || _game.Shields.GetShieldData(item), "there is no shield \"" + item + '"');
    }

    const GameContent& _game;
    const Catalogue& _catalogue;
};

/// The texts that screens look up by a world's id.
std::vector<std::string> TextsOf(const TarvelonWorldModel& world) {
    const int id = world.WorldId;
    if (world.IsEvent()) {
        return {fmt::format("event_{}_name", id), fmt::format("event_{}_desc", id)};
    }
    if (world.IsExtraWorld()) {
        return {fmt::format("episode_extra_{}_name", id), fmt::format("episode_extra_{}_description", id)};
    }
    std::vector keys{fmt::format("campaign_{}_name", id), fmt::format("chapters_popup_desc_world_{}", id)};
    if (id != 0) {
        keys.push_back(fmt::format("campaign_{}_preview_desc", id));
    }
    for (int chapter = 1; chapter <= world.ChaptersCount(); ++chapter) {
        // World 0 goes without its number: its second chapter is "episode_2_name", while that of
        // world 3 is "episode_3_2_name".
        const auto number = id == 0 ? std::to_string(chapter) : fmt::format("{}_{}", id, chapter);
        keys.push_back(fmt::format("episode_{}_name", number));
        keys.push_back(fmt::format("episode_{}_description", number));
        // Built from the chapter alone, so the campaigns share these texts.
        keys.push_back(fmt::format("episode_{}_id", chapter));
    }
    // A world without CharacterRewards has 0 levels and asks for no holiness texts.
    const std::size_t holinessLevels =
        world.CharacterRewards ? world.CharacterRewards->CharacterLevelRewards.size() : 0;
    for (std::size_t level = 1; level <= holinessLevels; ++level) {
        keys.push_back(fmt::format("Holiness_{}", level));
        keys.push_back(fmt::format("Holiness_qoute_{}", level));
    }
    return keys;
}

/// Each text that follows `opening` up to the next `closing`, such as the ids of a picture's parts. Regular
/// expressions over every picture took seconds.
std::set<std::string_view> Between(std::string_view text, std::string_view opening, char closing) {
    // The views point into `text`, which must outlive the set.
    std::set<std::string_view> found;
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
        at += opening.size();
        // With "url(#" as the opening, "url(#a)" yields "a". If no closing follows, find gives
        // npos and substr takes the rest of the text.
        found.insert(text.substr(at, text.find(closing, at) - at));
    }
    return found;
}

/// A picture that fills or uses a part it does not define is drawn without it, and the only sign is a line in the log.
void CheckPictureLinks(const IContent& files, std::vector<std::string>& faults) {
    for (const auto& path : files.List("")) {
        if (!path.ends_with(".svg")) {
            continue;
        }
        const std::string text = *files.Read(path);
        // The space before id keeps out attributes whose names merely end in id.
        const std::set<std::string_view> defined = Between(text, " id=\"", '"');
        std::set<std::string_view> linked = Between(text, "url(#", ')');
        // A part that is linked in both ways, or many times, is kept once and so reported once for
        // each picture.
        linked.merge(Between(text, "href=\"#", '"'));
        for (const std::string_view link : linked) {
            if (!defined.contains(link)) {
                faults.push_back(fmt::format("{}: links to \"#{}\", which it does not define", path, link));
            }
        }
    }
}

}  // namespace

void CheckReferences(const GameContent& game, const IContent& files, std::vector<std::string>& faults) {
    const Catalogue catalogue(files, faults);
    const References references(game, catalogue);
    for (const auto& path : files.List("models")) {
        // The parser throws on text that is not JSON, which ends the whole check there.
        references.Walk(Document::parse(*files.Read(path)), path, Place(faults, path));
    }
    for (int picture = 0; picture < ISpecialOffersService::MemePackViewsCount; ++picture) {
        const Place place = Place(faults, "models/shop.json")["MemePackOffer"];
        references.RequireText(fmt::format("meme_{}", picture), place);
        // The string becomes a JSON string node, and its .svg ending sends it to the assets. The
        // empty path fits no rule.
        references.Walk(fmt::format("art/shop/memes/{}.svg", picture), "", place);
    }
    for (const int id : game.Worlds.AvailableWorldsIds()) {
        for (const auto& key : TextsOf(*game.Worlds.GetWorldModel(id))) {
            references.RequireText(key, Place(faults, fmt::format("models/worlds/world_{}.json", id))["WorldId"]);
        }
    }
    CheckPictureLinks(files, faults);
}

}  // namespace tarvelon
