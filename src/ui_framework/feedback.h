#pragma once

#include <string>

/// Sound and touch for widgets that are not injected. Without an audio service both are silent.
namespace tarvelon::feedback {

/// Plays a sound once; an empty id plays nothing.
void Play(const std::string& soundId, bool autoRelease = false);

/// A haptic pulse after `timeout` seconds, if the player allows vibration.
void Pulse(float timeout = 0);

}  // namespace tarvelon::feedback
