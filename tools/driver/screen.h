#pragma once

#include <QQuickItem>
#include <string>
#include <vector>

#include "view/stage.h"

/// What a player can see of the running game. Looking changes nothing.
namespace tarvelon::screen {

/// A service of the project, or of the game scene once that is up.
template <class T>
T& Service() {
    return Stage::Current().Services().Resolve<T>();
}

std::vector<QQuickItem*> Screens();

/// The open popups, bottom first.
std::vector<QQuickItem*> Popups();

/// What lies over the whole game, bottom first: the boot screen, the consent form, a document, an advertisement.
std::vector<QQuickItem*> Overlays();

/// The topmost overlay, else the topmost popup, else null.
QQuickItem* TopWindow();

/// An item by its name (see items.h), looked for in the top window first; null when there is none.
QQuickItem* Find(std::string_view name);

/// The main screen is at rest and takes input, and no popup or cut-scene is up.
bool IsReady();

/// A point of the window where a press reaches the scene, if any.
std::optional<QPointF> PointOnScene();

}  // namespace tarvelon::screen
