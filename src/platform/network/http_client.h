#pragma once

#include <QNetworkAccessManager>
#include <functional>
#include <optional>

#include "engine/ports/i_device.h"
#include "engine/ports/i_http_client.h"

namespace tarvelon {

/// Takes the next piece of a stream; false refuses it and ends the stream.
using ByteSink = std::function<bool(std::string_view)>;

/// HTTP and HTTPS with verified certificates. Replies are picked up once a frame and time-outs count the engine's
/// unscaled time, so nothing here ever calls into the game from outside a frame.
class HttpClient final : public IHttpClient {
public:
    static constexpr std::size_t LargestReply = 1 << 20;

    explicit HttpClient(const IDevice& device) : _device(device) {}

    Task<HttpResponse> Send(HttpRequest request) override;

    /// For a reply of any length: its body goes to `sink`, which must outlive the task, the request's time-out bounds
    /// each silence instead of the whole, and its least rate every span of `slowSeconds`.
    Task<HttpResponse> Stream(HttpRequest request, const ByteSink& sink);

    bool IsBusy() const;

private:
    enum class Timeout { Whole, Silence };

    Task<HttpResponse> Exchange(HttpRequest request, Timeout timeout, const ByteSink& sink);
    QNetworkReply* Begin(const HttpRequest& request);

    const IDevice& _device;
    /// Made on first use: it loads the TLS library, which a game with only local services never needs.
    std::optional<QNetworkAccessManager> _network;
};

}  // namespace tarvelon
