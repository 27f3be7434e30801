#pragma once

#include <functional>

namespace tarvelon {

/// Calls `job` with every index below `count`, on this thread and on whichever processors are free, and returns when
/// all are done. A job may call this in turn.
void ForEachInParallel(int count, const std::function<void(int)>& job);

}  // namespace tarvelon
