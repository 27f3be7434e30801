#pragma once

#include <filesystem>
#include <functional>

#include "engine/container.h"
#include "engine/date_time.h"
#include "engine/ports/i_http_client.h"
#include "platform/local/service_settings.h"

namespace tarvelon {

/// Reads the build constants and binds every outside service in `ports`, and `IHttpClient` too, as `network` with the
/// time service in front of it. The preferences, the device and the content must be bound already; `IAdCard` and
/// `IConsentForm` by the time that they are shown. `trueTime` is what the time service answers, when that is not the
/// device's clock. Throws `JsonError` for build constants that cannot be read.
void BindLocalServices(Container& ports, const ServiceSettings& settings, IHttpClient& network,
                       const std::filesystem::path& dataFolder, std::function<DateTime()> trueTime = {});

}  // namespace tarvelon
