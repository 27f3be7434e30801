// Draws templates into a PNG as the game would, reading assets and texts straight from content/.

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/ports/i_strings.h"
#include "view/animation/animator.h"
#include "view/camera.h"
#include "view/headless_host.h"
#include "view/stage.h"
#include "view/templates.h"

namespace tarvelon {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr QPointF HeroFeet(540, 1545);

// Holds the tables of all languages as key, then locale, then text. The list of locales has a
// single entry, the selected one, so choosing another replaces it, whether or not any text exists
// in it.
class SourceStrings final : public IStrings {
public:
    explicit SourceStrings(std::string locale) : _locales{std::move(locale)} {
        for (const QFileInfo& table : QDir(TARVELON_CONTENT_DIR "strings").entryInfoList(QDir::Files)) {
            if (QFile file(table.filePath()); file.open(QFile::ReadOnly)) {
                // Where two tables share a key, the one read later replaces the whole entry, with
                // all its languages.
                _texts.insert(QJsonDocument::fromJson(file.readAll()).object().toVariantMap());
            }
        }
    }

    std::string Get(std::string_view key) const override {
        const QVariantMap translations = _texts.value(ToQString(key)).toMap();
        // A missing translation shows the key itself, as does a missing key, whose map is empty;
        // there is no fallback to another language.
        return translations.value(ToQString(SelectedLocale()), ToQString(key)).toString().toStdString();
    }
    bool Has(std::string_view key) const override { return _texts.contains(ToQString(key)); }
    const std::vector<std::string>& AvailableLocales() const override { return _locales; }
    const std::string& SelectedLocale() const override { return _locales.front(); }
    void SetSelectedLocale(std::string_view locale) override { _locales.front() = locale; }

private:
    std::vector<std::string> _locales;
    QVariantMap _texts;
};

/// What has no size of its own belongs in the world; a window, which a stack would stretch, fills the canvas.
QQuickItem* Place(const QString& file, Camera& camera) {
    QQuickItem* canvas = Stage::Current().Canvas();
    const std::string address = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString().toStdString();
    QQuickItem* item = TemplateSource(address).Create(canvas, QQuickItem::staticMetaObject);
    // Types are compared by name, so this needs none of their headers, but a renamed class would
    // no longer match and the compiler would not notice.
    if (item->inherits("tarvelon::BaseWindow")) {
        item->setSize(canvas->size());
    } else if (item->size().isNull()) {
        // A null size means that width and height are both 0. An item with a size of its own stays
        // on the canvas as it is.
        item->setParentItem(&camera);
    }
    if (item->inherits("tarvelon::HeroView") || item->inherits("tarvelon::Particles")) {
        // Set after the change of parent, so that the point is read in the coordinates of the
        // final parent.
        item->setPosition(HeroFeet);
    }
    return item;
}

/// Shows the look of each actor that has one of these names, or else the one at `index`, or its last.
void ChooseLooks(QQuickItem& root, const QStringList& names, qsizetype index) {
    ForEachItem(&root, [&](const QQuickItem* actor) {
        // Looks at direct children only, so an actor nested in another chooses among its own
        // looks.
        QList<QQuickItem*> looks = actor->childItems();
        looks.removeIf([](const QQuickItem* item) { return !item->inherits("tarvelon::Look"); });
        const auto named = std::ranges::find_if(
            looks, [&](const QQuickItem* look) { return names.contains(look->property("name").toString()); });
        // With three looks, the default stage 99 arrives as index 98 and is cut to 2, the last.
        // Stage 0 arrives as -1, for which `value` returns null, so that every look is hidden.
        // Items without looks also get null, and the loop below has nothing to do.
        const QQuickItem* chosen = named != looks.end() ? *named : looks.value(std::min(index, looks.size() - 1));
        for (QQuickItem* look : looks) {
            look->setVisible(look == chosen);
        }
    });
}

void PlayWhereKnown(QQuickItem& root, const std::string& state) {
    for (Animator* animator : FindAll<Animator>(&root)) {
        if (animator->HasState(state)) {
            animator->Play(state);
        }
    }
}

QSize ParseSize(const QString& text) {
    // A part that is missing or not a number becomes 0.
    return {text.section(u'x', 0, 0).toInt(), text.section(u'x', 1, 1).toInt()};
}

int Preview(const QCommandLineParser& options) {
    const QStringList arguments = options.positionalArguments();
    Engine engine(0);
    SourceStrings strings(options.value("language").toStdString());
    // Bound before any template is created, since items may ask for texts as they load. The
    // objects in this function depend on those above them and are destroyed in reverse order, so
    // keep the sequence.
    engine.Ports().BindInstance<IStrings>(strings);
    const FolderAssets assets(QUrl::fromLocalFile(TARVELON_CONTENT_DIR));
    HeadlessHost host(ParseSize(arguments.value(2, "540x960")));
    Stage stage(host.Window(), assets);

    // Made before the templates, so that what stands in the world lies beneath what is placed on
    // the canvas, as siblings of equal z are drawn in order of creation.
    auto* camera = new Camera(stage.Canvas());
    camera->SetOrthographicSize(stage.Canvas()->height() / 2);
    // The main template comes first and the "with" ones after it, in the order given.
    for (const QString& file : arguments.mid(0, 1) + options.values("with")) {
        QQuickItem* item = Place(file, *camera);
        ChooseLooks(*item, options.values("look"), options.value("stage").toInt() - 1);
        // Shows templates that start out hidden, before their clips are played.
        item->setVisible(true);
        PlayWhereKnown(*item, options.value("play").toStdString());
    }
    // The default of "1" runs about 60 frames. With 0, or a text that is not a number, none is
    // run.
    for (const double end = arguments.value(3, "1").toDouble(); engine::Time() < end;) {
        host.Step(FrameSeconds);
    }
    // Index 1 exists because `main` has insisted on two arguments.
    return host.Screenshot().save(arguments[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarvelon

int main(int argc, char** argv) {
    using namespace tarvelon;
    // Must come before the application object, whose constructor loads the platform plugin.
    HeadlessHost::UseOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Draws a template. Controllers that need the game's services stay asleep.");
    options.addHelpOption();
    options.addPositionalArgument("FILE.qml OUT.png [WxH] [seconds]", "540x960 after one second unless given.");
    options.addOptions({{"with", "Another template to draw over it, such as a hero.", "file"},
                        {"stage", "Which look each actor shows, from 1; 0 for none.", "number", "99"},
                        {"look", "A look to show wherever an actor has it.", "name"},
                        {"play", "A clip to play wherever an animator has it.", "name"},
                        {"language", "en, de or ru.", "code", "en"}});
    options.process(application);
    if (options.positionalArguments().size() < 2) {
        // Ends the program, so `Preview` is not reached with too few arguments.
        options.showHelp(EXIT_FAILURE);
    }
    // Kept in a variable so that it lasts as long as the preview. Lines about unbound services are
    // dropped, since the game's services are not set up here.
    const Subscription printing = log::Written().Subscribe([](log::Level, std::string_view line) {
        if (!line.starts_with("Nothing is bound")) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    try {
        return Preview(options);
    } catch (const TemplateError& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
