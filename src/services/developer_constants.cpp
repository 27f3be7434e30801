/*
 * Gives the version text that the build defines as TARVELON_VERSION.
 */
#include "services/developer_constants.h"

namespace tarvelon {

std::string developer_constants::app_version() {
    return TARVELON_VERSION;
}

}  // namespace tarvelon
