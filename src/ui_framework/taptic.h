#pragma once

namespace tarvelon::Taptic {

/// The master switch, on at the start. The player's own setting is the callers' business.
void SetTapticOn(bool isOn);

/// One medium pulse, after `timeout` seconds of scaled time. Returns at once.
void Medium(float timeout = 0);

}  // namespace tarvelon::Taptic
