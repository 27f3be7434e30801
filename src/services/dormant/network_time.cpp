/*
 * Finds the current UTC time from outside the device and falls back on the device's clock. Each
 * attempt of sync_time asks the cloud function and then the web endpoint, as far as they are
 * enabled, and the first valid reply ends the search. Both sources report through m_fetched and
 * store the time through accept. The SNTP query stands apart: it is synchronous, returns its
 * result and changes no member.
 */
#include "services/dormant/network_time.h"

#include <date/date.h>

#include <bit>
#include <cstring>

#include "engine/completion.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/ports/i_http_client.h"
#include "engine/ports/i_remote_functions.h"
#include "engine/ports/i_udp_client.h"
#include "engine/text.h"
#include "engine/waits.h"
#include "services/analytics.h"
#include "services/developer_constants.h"

namespace tarvelon {
namespace {

using namespace date::literals;
using std::chrono::milliseconds;

constexpr double CloudFunctionTimeoutSeconds = 3;
constexpr double WebTimeoutSeconds = 30;
constexpr const char* TimeFunction = "get_time";

constexpr milliseconds SntpTimeout{3000};
constexpr std::size_t SntpPacketSize = 48;
// In bits 00 011 011: no leap warning, version 3, mode 3 for a client.
constexpr char SntpVersion3Client = 0x1B;
// Byte offsets of the two 32-bit halves of the transmit timestamp: whole seconds since 1900, then
// the fraction of a second.
constexpr std::size_t SntpTransmitSeconds = 40;
constexpr std::size_t SntpTransmitFraction = 44;

/// Held inside the calendar, so that no reply can overflow it.
DateTime from_unix_milliseconds(std::int64_t count) {
    return DateTime(std::clamp(milliseconds(count), floor<milliseconds>(FirstDateTime.time_since_epoch()),
                               floor<milliseconds>(LastDateTime.time_since_epoch())));
}

std::string to_text(DateTime t) {
    return date::format("%m/%d/%Y %T", floor<std::chrono::seconds>(t));
}

// The word is widened to 64 bits so that the caller can multiply it by 1000 without overflow. The
// packet must hold four bytes from the offset on.
std::uint64_t read_big_endian(const std::string& packet, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, packet.data() + offset, sizeof word);
    return std::endian::native == std::endian::big ? word : network_time::SwapEndianness(word);
}

}  // namespace

network_time& network_time::instance() {
    return engine::Singleton<network_time>();
}

Task<> network_time::sync_time(bool use_backend) {
    m_fetched = false;
    m_used_local_time = false;
    std::int64_t attempt = 1;
    for (; attempt <= developer_constants::instance().num_time_fetches; ++attempt) {
        const bool fetched = co_await try_sources(use_backend, attempt);
        if (fetched) {
            co_return;
        }
    }
    // The loop has run out, so the number is one past the limit: with 3 fetches the event is
    // using_local_time_4.
    analytics::log_event(fmt::format("using_local_time_{}", attempt));
    m_time = engine::Port<IDevice>().UtcNow();
    m_used_local_time = true;
}

Task<bool> network_time::try_sources(bool use_backend, std::int64_t attempt) {
    const developer_constants& constants = developer_constants::instance();
    if (use_backend && constants.use_cloud_functions_time) {
        co_await sync_time_using_cloud_functions();
        if (m_fetched) {
            co_return true;
        }
        // Logged only for a source that was asked; a disabled one is passed over silently.
        analytics::log_event(fmt::format("cf_time_failed_{}", attempt));
    }
    if (constants.use_web_time) {
        co_await sync_time_using_web_endpoint();
        if (m_fetched) {
            co_return true;
        }
        analytics::log_event(fmt::format("cloudflare_time_failed_{}", attempt));
    }
    co_return false;
}

Task<> network_time::sync_time_using_cloud_functions() {
    const Completion answer;
    // The callback holds its own copy of the completion, so a reply after the deadline does not
    // reach into a coroutine that has ended.
    fetch_from_using_cloud_functions_async([answer](bool, const std::string&) { answer.Complete(); });
    const double deadline = engine::Time() + CloudFunctionTimeoutSeconds;
    co_await WaitUntil([&] { return answer.IsDone() || engine::Time() >= deadline; });
}

// The callback is called either by the started task or, when the function is absent or the lookup
// throws, right here. The waiting coroutine then need not sit out its deadline.
void network_time::fetch_from_using_cloud_functions_async(const fetch_callback& callback) {
    try {
        if (engine::Port<IRemoteFunctions>().Has(TimeFunction)) {
            m_calls.Start(call_cloud_function(callback));
            return;
        }
        log::Error("Cloud Function: function == null");
    } catch (const std::exception& failure) {
        log::Error("Cloud Function: caught exception:{}", failure.what());
    }
    m_fetched = false;
    callback(false, "");
}

// The callback is taken by value because the coroutine can outlive the caller's reference.
Task<> network_time::call_cloud_function(fetch_callback callback) {
    try {
        auto call = engine::Port<IRemoteFunctions>().Call(TimeFunction);
        if (!accept(from_unix_milliseconds(co_await call))) {
            log::Error("Cloud Function BAD TIME FORMAT");
        }
    } catch (const std::exception& failure) {
        log::Error("Cloud Function FAIL: {}_", failure.what());
        m_fetched = false;
    }
    // Placed after the try block, so that a good time, a bad time and a failure are all reported.
    callback(m_fetched, "");
}

Task<> network_time::sync_time_using_web_endpoint() {
    auto request = engine::Port<IHttpClient>().Send({.url = developer_constants::instance().web_time_url,
                                                     .method = "POST",
                                                     .contentType = "application/x-www-form-urlencoded",
                                                     .timeoutSeconds = WebTimeoutSeconds});
    const HttpResponse response = co_await request;
    // The body is a count of milliseconds since 1970: 1700000000000 is 14 November 2023. The same
    // moment in seconds, 1700000000, would land in January 1970 and be refused by is_time_valid.
    const auto count = ParseNumber<std::int64_t>(Trim(response.body));
    if (!response.Succeeded() || !count) {
        log::Error("SYNC_TIME: Cloudflare get_time error: {}",
                   response.Succeeded() ? "the reply is not an integer" : response.error);
    } else if (const DateTime t = from_unix_milliseconds(*count); !is_time_valid(t) || !accept(t)) {
        log::Error("SYNC_TIME: Cloudflare bad time format{}", to_text(t));
    }
}

// A refused time clears m_fetched but leaves the earlier m_time in place.
bool network_time::accept(DateTime t) {
    m_fetched = is_time_valid(t);
    if (m_fetched) {
        m_time = t;
    }
    return m_fetched;
}

DateTime network_time::get_utc_from_server(const std::string& ntpServer) {
    std::string request(SntpPacketSize, '\0');
    request.front() = SntpVersion3Client;
    const int port = developer_constants::instance().sntp_port;
    const std::string reply = engine::Port<IUdpClient>().Exchange(ntpServer, port, request, SntpTimeout);
    // Must come before the reads below, which reach up to byte 47.
    if (reply.size() < SntpPacketSize) {
        throw std::runtime_error(ntpServer + ": the reply is too short");
    }
    // The fraction counts units of 1/2^32 second, so 0x80000000 * 1000 >> 32 gives 500
    // milliseconds.
    return date::sys_days(1900_y / 1 / 1) + milliseconds(read_big_endian(reply, SntpTransmitSeconds) * 1000 +
                                                         (read_big_endian(reply, SntpTransmitFraction) * 1000 >> 32));
}

// Both bounds are excluded, so midnight on 1 January 2000 itself is refused.
bool network_time::is_time_valid(DateTime t) {
    return date::sys_days(2000_y / 1 / 1) < t && t < date::sys_days(2100_y / 1 / 1);
}

// Takes the time as given, without the range check that accept makes.
void network_time::set_timestamp(DateTime dt) {
    log::Info("TIME:{}", to_text(dt));
    m_fetched = true;
    m_time = dt;
}

int network_time::get_period_of_hours(int hours) const {
    const date::year year = date::year_month_day(floor<date::days>(m_time)).year();
    // The extra day makes the count start at 24 each year, so that periods of 24 hours match the
    // day of the year. On 1 January at 05:00 the count is 29, which gives period 1 for 24 hours
    // and 3 for 8 hours.
    const auto sinceDayZero = floor<std::chrono::hours>(m_time - date::sys_days(year / 1 / 1) + date::days(1));
    // Zero hours gives period 0 instead of a division by zero.
    return hours == 0 ? 0 : static_cast<int>(sinceDayZero.count()) / hours;
}

Task<> network_time::tick_delta_time(double seconds) {
    tick_delta_time2(seconds);
    // Yields after the tick, so that a loop awaiting this runs once a frame.
    co_await NextFrame();
}

}  // namespace tarvelon
