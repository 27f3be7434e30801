#pragma once

namespace tarvelon {

class Container;
class GameScene;

namespace TarvelonSceneContextInstaller {

/// Binds the parts of a new game scene, and the services that live only as long as it does.
void InstallBindings(Container& context, GameScene& scene);

}  // namespace TarvelonSceneContextInstaller
}  // namespace tarvelon
