/*
 * Goes through the content files and checks that texts are complete in each language, drawings
 * stay within what is supported and views compile.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/json.h"
#include "support/stage_fixture.h"

namespace tarvelon {
namespace {

struct ShippedContent : StageFixture {
    std::vector<std::string> FilesEndingIn(std::string_view suffix) const {
        auto paths = content.List("");
        std::erase_if(paths, [suffix](const std::string& path) { return !path.ends_with(suffix); });
        // An empty list would let the loops below pass without checking a thing.
        EXPECT_FALSE(paths.empty());
        return paths;
    }
};

// A set, so order and repetition do not matter: "{0} of {1}" and "{1}: {0}, {0}" count as alike.
std::set<QString> PlaceholdersIn(const std::string& text) {
    std::set<QString> found;
    for (const auto& match : QRegularExpression(R"(\{\d+\})").globalMatch(ToQString(text))) {
        found.insert(match.captured());
    }
    return found;
}

TEST_F(ShippedContent, EveryTextIsDefinedOnceInEveryLanguageWithTheSamePlaceholders) {
    std::set<std::string> keys;
    for (const std::string& path : content.List("strings")) {
        // One set of keys serves the files together, so a key repeated in another file is caught.
        // The texts are a copy, as the lookup by locale adds an empty entry when one is missing.
        for (auto [key, texts] :
             FromJson<std::map<std::string, std::map<std::string, std::string>>>(*content.Read(path))) {
            EXPECT_TRUE(keys.insert(key).second) << path << ": " << key;
            for (const std::string& locale : strings.AvailableLocales()) {
                EXPECT_TRUE(texts.contains(locale)) << path << ": " << key << " in " << locale;
                EXPECT_EQ(PlaceholdersIn(texts[locale]), PlaceholdersIn(texts["en"])) << path << ": " << key;
            }
        }
    }
}

TEST_F(ShippedContent, EveryDrawingUsesOnlyWhatTheRendererDraws) {
    // The word boundary keeps longer names apart: an element named text is caught, textPath is
    // not.
    const QRegularExpression unsupported(R"(<(clipPath|mask|filter|pattern|symbol|text|image)\b|rgba\()");
    for (const std::string& path : FilesEndingIn(".svg")) {
        const QByteArray drawing = QByteArray::fromStdString(*content.Read(path));
        EXPECT_TRUE(QSvgRenderer(drawing).isValid()) << path;
        EXPECT_EQ(unsupported.match(drawing).captured().toStdString(), "") << path;
    }
}

TEST_F(ShippedContent, EveryViewCompiles) {
    for (const std::string& path : FilesEndingIn(".qml")) {
        EXPECT_EQ(QQmlComponent(&stage.Qml(), assets.Locate(path)).errorString().toStdString(), "");
    }
}

}  // namespace
}  // namespace tarvelon
