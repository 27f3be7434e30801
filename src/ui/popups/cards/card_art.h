#pragma once

#include <string>
#include <vector>

#include "engine/task.h"

namespace tarvelon {

class Sprite;

/// Shows a drawing of the cards' bundle: at once when the bundle is there, otherwise after fetching it. The sprite
/// stays empty when that fails. The task must not outlive the sprite.
Task<> LoadCardArt(Sprite* sprite, std::string reference);

/// The same for the back of a card of that rarity. Without one in the content the sprite stays empty and an error is
/// logged.
Task<> LoadCardBack(Sprite* sprite, const std::vector<std::string>& backsByRarity, int rarity);

}  // namespace tarvelon
