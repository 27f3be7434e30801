#include "startup/tarvelon_scene_context_installer.h"

#include "engine/container.h"
#include "ui_framework/windows/windows_canvas.h"
#include "ui_framework/windows/windows_installer.h"
#include "view/templates.h"

namespace tarvelon::TarvelonSceneContextInstaller {
namespace {

template <class Part>
Part& PartOf(QQuickItem& scene) {
    if (Part* const part = Find<Part>(&scene)) {
        return *part;
    }
    throw TemplateError(std::string("The game scene has no ") + Part::staticMetaObject.className());
}

}  // namespace

void InstallBindings(Container& context, QQuickItem& scene) {
    InstallWindows(context, PartOf<WindowsCanvas>(scene));
}

}  // namespace tarvelon::TarvelonSceneContextInstaller
