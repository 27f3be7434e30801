/*
 * Gathers the names that content may refer to, and faults the texts on the way. The constructor
 * lists assets and sounds, then reads each string table and passes each entry to the translation
 * check; faults go to the caller's list.
 */
#include <regex>

#include "content/content_check.h"

namespace tarvelon {
namespace {

// Placeholders come back as a set, so a translation may reorder or repeat them: "{1} of {0}"
// matches "{0} of {1}".
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex Placeholder(R"(\{\d+\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), Placeholder), {}};
}

void CheckTranslations(const nlohmann::json& text, const Place& place) {
    place.Require(text.size() <= 3, "has a language that the game lacks");
    // An absent language reads as empty text, so it gets one fault and no placeholder comparison.
    for (const char* locale : {"en", "de", "ru"}) {
        if (place[locale].Require(!text.value(locale, "").empty(), "the text is missing")) {
            place[locale].Require(Placeholders(text[locale]) == Placeholders(text.value("en", "")),
                                  "its placeholders differ from the English ones");
        }
    }
}

}  // namespace

Catalogue::Catalogue(const IContent& files, std::vector<std::string>& faults) {
    for (const char* folder : {"art", "bundles", "effects", "worlds"}) {
        std::ranges::copy(files.List(folder), std::inserter(assets, assets.end()));
    }
    for (const std::filesystem::path path : files.List("sounds")) {
        if (path.extension() == ".abc" || path.extension() == ".sox") {
            sounds.insert(path.stem());
        }
    }
    for (const auto& path : files.List("strings")) {
        const auto table = nlohmann::json::parse(*files.Read(path));
        for (const auto& [key, text] : table.items()) {
            const Place place = Place(faults, path)[key];
            place.RequireUnique(texts, key);
            CheckTranslations(text, place);
        }
    }
}

}  // namespace tarvelon
