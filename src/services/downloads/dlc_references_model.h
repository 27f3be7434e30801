#pragma once

#include <string>
#include <vector>

#include "engine/record.h"

namespace tarvelon {

struct DLCReferencesModel {
    /// Assets whose bundles are downloaded in the background after the start, in this order.
    std::vector<std::string> BackgroundDownloadRefs;

    TARVELON_RECORD(BackgroundDownloadRefs)
};

}  // namespace tarvelon
