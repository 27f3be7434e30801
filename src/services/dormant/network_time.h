#pragma once

#include <functional>
#include <string>

#include "engine/date_time.h"
#include "engine/task.h"

namespace tarvelon {

/// The network clock that came before `TimeProvider`. It asks the back end, then a web address, a few times over,
/// and then makes do with the device's clock. It moves only when it is ticked.
class network_time {
public:
    using fetch_callback = std::function<void(bool success, const std::string& message)>;

    static network_time& instance();

    Task<> sync_time(bool use_backend);

    /// Waits three seconds at most. A later answer still sets the time.
    Task<> sync_time_using_cloud_functions();
    Task<> sync_time_using_web_endpoint();
    void fetch_from_using_cloud_functions_async(const fetch_callback& callback);

    /// One blocking SNTP query. Throws `std::runtime_error` without a whole reply from that server.
    static DateTime get_utc_from_server(const std::string& ntpServer);
    static std::uint32_t SwapEndianness(std::uint64_t value) {
        return __builtin_bswap32(static_cast<std::uint32_t>(value));
    }

    /// Strictly inside this century.
    static bool is_time_valid(DateTime t);

    void set_timestamp(DateTime dt);
    DateTime get_time() const { return m_time; }
    bool is_fetched() const { return m_fetched; }
    bool is_used_local_time() const { return m_used_local_time; }

    /// Which stretch of `hours` hours of its year the time lies in.
    int get_period_of_hours(int hours) const;

    Task<> tick() { return tick_delta_time(1); }
    Task<> tick_delta_time(double seconds);
    void tick_delta_time2(double seconds) { m_time += ToTicks(seconds); }
    Task<> update() { return tick_delta_time(0); }

private:
    Task<bool> try_sources(bool use_backend, std::int64_t attempt);
    Task<> call_cloud_function(fetch_callback callback);
    bool accept(DateTime t);

    DateTime m_time = FirstDateTime;
    bool m_fetched = false;
    bool m_used_local_time = false;
    TaskScope m_calls;
};

}  // namespace tarvelon
