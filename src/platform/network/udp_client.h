#pragma once

#include "engine/ports/i_udp_client.h"

namespace tarvelon {

/// Uses a connected socket for each exchange, so that the system itself drops what strangers send.
class UdpClient final : public IUdpClient {
public:
    std::string Exchange(const std::string& host, int port, std::string_view request,
                         std::chrono::milliseconds timeout) override;
};

}  // namespace tarvelon
