/*
 * Compares names in both directions: what the sources spell out must exist, and what the catalogue
 * holds must be used. ReadSources feeds the code and then the content to one Usage, which reports
 * missing names at once and remembers names, endings and patterns. CheckUsage may ask what is
 * unused only after both have been read, or a name that a later file uses would be reported.
 */
#include <regex>

#include "content/content_check.h"

namespace tarvelon {
namespace {

using std::filesystem::path;

/// Calls `visit` with the first group of every match.
void ForEachMatch(const std::string& text, const std::regex& pattern, const auto& visit) {
    // The 1 asks for the first group instead of the whole match, so a pattern needs one group
    // around the name.
    std::for_each(std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator(),
                  [&](const std::string& match) { visit(match); });
}

/// A way in which code or a template names something outright, so that it must exist.
struct Mention {
    std::regex pattern;
    std::set<std::string> Catalogue::*among;
    const char* name = "{}";
};

// The (?! \+) passes over a literal that a + continues, as that is only the beginning of a name.
// The raw strings need the re delimiter because the patterns themselves contain a bracket followed
// by a quote.
const Mention Mentions[] = {
    {std::regex(R"re((?:\bkey|[a-z]Key): "(\w+)"(?! \+))re"), &Catalogue::texts},
    {std::regex(R"re(\b(?:Localize|SetKey)\("(\w+)"[,)])re"), &Catalogue::texts},
    {std::regex(R"re(\b(?:icon|crest): "(\w+)"(?! \+))re"), &Catalogue::assets, "art/icons/{}.svg"},
    {std::regex(R"re(Sound(?:Id)?(?::|,| =) "(\w+)")re"), &Catalogue::sounds},
    {std::regex(R"re((?:feedback::Play|PlayOneShot)\("(\w+)")re"), &Catalogue::sounds},
};

/// Everything that the sources spell out. A name that is put together at run time is recognised by its pattern
/// ("campaign_{}_name"), its beginning ("art/kit/tile_") or its ending ("_desc").
class Usage {
public:
    Usage(const Catalogue& catalogue, std::vector<std::string>& faults) : _catalogue(catalogue), _faults(faults) {}

    void Read(const IContent& files, const path& file) {
        // The :/content/ prefix stays out of the group, so ":/content/art/a.svg" is noted as
        // "art/a.svg", the form to look up. Being static, both expressions are compiled once and
        // not for each file.
        static const std::regex Literal(R"re("(?::/content/)?([\w/.{}:-]+)")re");
        static const std::regex Enumerator(R"(\b([A-Z][A-Za-z]+)(?:,| =|\n| \}))");
        const std::string text = *files.Read(file.string());
        ForEachMatch(text, Literal, [&](const std::string& literal) { Note(literal, file); });
        if (file.extension() == ".h") {
            // Enumerators count as names too, so that a text or sound called after one is not
            // reported as unused.
            ForEachMatch(text, Enumerator, [&](const std::string& name) { _names.insert(name); });
        }
        // JSON files add to what is used, but are not searched for mentions.
        for (const Mention& mention : file.extension() == ".json" ? std::span<const Mention>() : Mentions) {
            ForEachMatch(text, mention.pattern, [&](const std::string& name) {
                Require(_catalogue.*mention.among, fmt::format(fmt::runtime(mention.name), name), file);
            });
        }
    }

    bool IsUsed(const std::string& name) const {
        // What stands before the ending must be used as well: given "_desc", the name "holy_desc"
        // is used if "holy" is. The name gets shorter with each call, so the recursion ends.
        const auto endsIt = [&](const std::string& ending) {
            return name.ends_with(ending) && IsUsed(name.substr(0, name.size() - ending.size()));
        };
        return _names.contains(name) || std::ranges::any_of(_endings, endsIt) ||
               std::ranges::any_of(_patterns,
                                   [&](const std::regex& pattern) { return std::regex_match(name, pattern); });
    }

    /// Icons go by their stem, and so does a template that another one uses as a type or loads by an id.
    bool IsAssetUsed(const path& asset) const {
        const bool goesByStem = asset.parent_path() == "art/icons" || asset.extension() == ".qml";
        // A stem with a capital passes without any mention, because QML writes a type's name
        // without quotes and no literal would show it.
        return IsUsed(asset) || (goesByStem && (IsUsed(asset.stem()) || std::isupper(asset.stem().string().front())));
    }

private:
    void Note(const std::string& literal, const path& file) {
        static const std::regex Placeholder(R"(\{[^}]*\})");
        constexpr std::size_t FewestTellingLetters = 5;
        // A literal may be relative to its file: in "ui/popups/a.qml", "../kit/b.qml" stands for
        // "ui/kit/b.qml". Both forms are kept.
        const std::string beside = (file.parent_path() / literal).lexically_normal();
        _names.insert({literal, beside});
        // Too few fixed letters would make a pattern that fits unrelated names and hides unused
        // ones. "{}_id" leaves 3 letters and stops here, while "campaign_{}_name" leaves 14 and
        // goes on.
        if (std::regex_replace(literal, Placeholder, "").size() < FewestTellingLetters) {
            return;
        }
        if (std::regex_search(literal, Placeholder)) {
            _patterns.emplace_back(std::regex_replace(literal, Placeholder, R"(\w+)"));
        } else if (literal.ends_with('_') || literal.ends_with('/')) {
            // No slash is allowed after the beginning, so "art/kit/" covers the files in that
            // folder but not those in folders below it.
            _patterns.emplace_back(fmt::format(R"(({}|{})[\w.]+)", literal, beside));
        } else if (literal.starts_with('_')) {
            _endings.insert(literal);
        } else if (literal.ends_with(".svg") && file.extension() != ".json" && !_catalogue.assets.contains(beside)) {
            Require(_catalogue.assets, literal, file);
        }
    }

    void Require(const std::set<std::string>& known, const std::string& name, const path& file) {
        if (!known.contains(name)) {
            _faults.push_back(fmt::format("{}: there is no \"{}\"", file.string(), name));
        }
    }

    const Catalogue& _catalogue;
    std::vector<std::string>& _faults;
    std::set<std::string> _names;
    std::set<std::string> _endings;
    std::vector<std::regex> _patterns;
};

void ReadSources(Usage& usage, const IContent& files) {
    static const std::set<path> Kinds{".cpp", ".h", ".qml", ".json"};
    for (const path file : files.List("")) {
        // A key listed under strings would otherwise count as used merely by standing there.
        if (Kinds.contains(file.extension()) && file.parent_path() != "strings") {
            usage.Read(files, file);
        }
    }
}

}  // namespace

void CheckUsage(const IContent& code, const IContent& files, std::vector<std::string>& faults) {
    // The catalogue's own faults are dropped here, because CheckReferences already builds one that
    // reports them.
    std::vector<std::string> faultsOfTheTexts;
    const Catalogue catalogue(files, faultsOfTheTexts);
    Usage usage(catalogue, faults);
    ReadSources(usage, code);
    ReadSources(usage, files);

    const auto reportUnused = [&](const char* kind, const std::set<std::string>& names, const auto& isUsed) {
        for (const auto& name : names) {
            // std::invoke calls the member function on `usage`. For assets the name turns into a
            // path on the way.
            if (!std::invoke(isUsed, usage, name)) {
                faults.push_back(fmt::format("nothing uses the {} \"{}\"", kind, name));
            }
        }
    };
    reportUnused("asset", catalogue.assets, &Usage::IsAssetUsed);
    reportUnused("sound", catalogue.sounds, &Usage::IsUsed);
    reportUnused("text", catalogue.texts, &Usage::IsUsed);
}

}  // namespace tarvelon
