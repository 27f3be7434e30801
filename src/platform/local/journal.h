#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/ports/i_analytics_service.h"
#include "engine/ports/i_device.h"

namespace tarvelon {

/// What would have been sent to a server, as a line of JSON each in a file of the data folder. A full file becomes
/// "NAME.old", in place of the one before, so the two never take more than twice the limit. A line that cannot be
/// written is dropped.
class Journal {
public:
    static constexpr std::uintmax_t SizeLimit = 1 << 20;

    Journal(std::filesystem::path file, const IDevice& device, std::function<bool()> isAllowed)
        : _file(std::move(file)), _device(device), _isAllowed(std::move(isAllowed)) {}

    void Append(std::string_view service, std::string_view event, const EventParameters& parameters = {}) const;

private:
    void MakeRoom(std::size_t bytes) const;

    std::filesystem::path _file;
    const IDevice& _device;
    std::function<bool()> _isAllowed;
};

}  // namespace tarvelon
