#pragma once

#include "services/analytics.h"
#include "services/backend.h"
#include "services/mmp.h"
#include "services/vendor_services.h"
#include "toolkit/coroutines.h"

namespace tarvelon {

/// Does to the outside services what the boot does. With the fakes, all of them are ready on return.
inline void StartOutsideServices() {
    coroutines::instance().execute(analytics::events_dispatcher());
    mmp::start_initialize();
    coroutines::instance().execute(vendor_services::initialize_and_wait());
    coroutines::instance().execute(backend::initialize_with_snapshot());
}

}  // namespace tarvelon
