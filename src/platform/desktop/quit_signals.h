#pragma once

namespace tarvelon {

/// From now on SIGTERM, SIGINT and SIGHUP end the application's event loop, so that the game saves as it does when its
/// window is closed. Needs the application object.
void QuitOnSignals();

}  // namespace tarvelon
