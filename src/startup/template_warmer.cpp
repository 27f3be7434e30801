/*
 * Gathers the QML files of two resource folders and compiles them in a task, one file a frame,
 * after a short delay.
 */
#include "startup/template_warmer.h"

#include <QDirIterator>

#include "engine/waits.h"
#include "view/stage.h"

namespace tarvelon {
namespace {

/// The loading screen fades and the main screen's own popups are made first.
constexpr double SecondsBeforeTheFirst = 0.5;

std::vector<QUrl> Templates() {
    std::vector<QUrl> templates;
    for (const char* folder : {":/ui/popups", ":/content/effects"}) {
        for (QDirIterator files(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            // The iterator gives a resource path such as :/ui/popups/A.qml, and the prefix makes
            // it the URL qrc:/ui/popups/A.qml.
            templates.emplace_back("qrc" + files.next());
        }
    }
    return templates;
}

}  // namespace

Task<> TemplateWarmer::CompileAll() {
    co_await Delay(SecondsBeforeTheFirst);
    for (const QUrl& url : Templates()) {
        // A QQmlComponent can be neither copied nor moved, so it is built in place in a list,
        // which does not relocate its elements.
        _compiled.emplace_back(&Stage::Current().Qml(), url, QQmlComponent::PreferSynchronous);
        co_await NextFrame();
    }
}

}  // namespace tarvelon
