#pragma once

#include <functional>

#include "engine/task.h"

/// The start of the store's online services, which never holds up the boot.
namespace tarvelon::vendor_services {

/// True once their start has ended, whatever its outcome.
bool is_initialized();

Task<> initialize_and_wait();
/// The same on the shared runner. `on_result` hears false only when the start throws.
void initialize(std::function<void(bool)> on_result);

}  // namespace tarvelon::vendor_services
