#pragma once

#include <string>

#include "engine/task.h"

namespace tarvelon {

class Sprite;

/// Shows a drawing of the cards' bundle: at once when the bundle is there, otherwise after fetching it. The sprite
/// stays empty when that fails. The task must not outlive the sprite.
Task<> LoadCardArt(Sprite* sprite, std::string reference);

}  // namespace tarvelon
