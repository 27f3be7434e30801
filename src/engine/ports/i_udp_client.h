#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/interface.h"

namespace tarvelon {

/// A question and its answer, one datagram each. It blocks, so nothing in a frame should wait on it.
class IUdpClient : public Interface {
public:
    /// Sends one datagram to the host's first address and blocks until that address answers; datagrams from any other
    /// sender are dropped. Throws `std::runtime_error` on a failure and when the time is up.
    virtual std::string Exchange(const std::string& host, int port, std::string_view request,
                                 std::chrono::milliseconds timeout) = 0;
};

}  // namespace tarvelon
