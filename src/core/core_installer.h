#pragma once

namespace tarvelon {

class Container;
struct GameContent;

/// Binds the models and every service that lives as long as the game runs. `content` must outlive `project`, whose
/// parent supplies the ports.
void InstallCore(Container& project, GameContent& content);

}  // namespace tarvelon
