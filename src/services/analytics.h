#pragma once

#include <string>

#include "engine/task.h"

/// Records plain named events from the first frame on. They wait in a queue until `initialize`, and then leave in
/// order within a frame.
namespace tarvelon::analytics {

void initialize();
void log_event(std::string name);
/// Sends the queue for the rest of the run. The boot starts it once.
Task<> events_dispatcher();

void on_rewarded_ad_watched();
void on_levels_completed();
void on_tutorial_start();
void on_tutorial_step(const std::string& step);
/// Goes past the queue.
void on_achievement(const std::string& name);

}  // namespace tarvelon::analytics
