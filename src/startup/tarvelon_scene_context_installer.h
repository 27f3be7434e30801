#pragma once

class QQuickItem;

namespace tarvelon {

class Container;

namespace TarvelonSceneContextInstaller {

/// Binds the parts of `scene`, a new game_scene.qml, and the services that live only as long as it does.
void InstallBindings(Container& context, QQuickItem& scene);

}  // namespace TarvelonSceneContextInstaller
}  // namespace tarvelon
