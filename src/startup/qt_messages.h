#pragma once

namespace tarvelon {

/// From now on Qt's own warnings go to the game's log. A fatal one, such as the lack of a display, ends the program
/// with a sentence instead of a crash.
void SendQtMessagesToLog();

}  // namespace tarvelon
