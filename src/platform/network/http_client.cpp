/*
 * Sends web requests through Qt and reports how they ended as an `HttpResponse` with an error
 * text. `Send` gathers the body in memory and `Stream` hands it to the caller's sink. Both run
 * `Exchange`, which starts the reply with `Begin` and polls it once a frame until it finishes, is
 * refused or runs out of time.
 */
#include "platform/network/http_client.h"

#include <fmt/format.h>

#include <QNetworkReply>
#include <memory>

#include "engine/engine.h"
#include "engine/waits.h"
#include "view/qt_text.h"

namespace tarvelon {
namespace {

constexpr qint64 ReadBufferSize = 1 << 20;

HttpResponse Failure(std::string error) {
    return {.error = std::move(error)};
}

// Without an HTTP answer the status attribute is missing and reads as 0, which leaves the reason
// to Qt's error text. That text also catches a 200 whose body broke off midway.
HttpResponse OutcomeOf(const QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool isSuccess = status / 100 == 2;
    if (status != 0 && !isSuccess) {
        return {.error = fmt::format("the server answered {}", status), .status = status};
    }
    return {.error = reply.error() == QNetworkReply::NoError ? "" : reply.errorString().toStdString(),
            .status = status};
}

}  // namespace

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    std::string body;
    // The piece is added before the check: a body of exactly 1,048,576 bytes passes, and one byte
    // more ends the exchange. `Exchange` holds the sink by reference, so `collect` and `body` must
    // live until the await is over.
    const ByteSink collect = [&body](std::string_view bytes) { return body.append(bytes).size() <= LargestReply; };
    auto exchange = Exchange(std::move(request), Timeout::Whole, collect);
    HttpResponse response = co_await exchange;
    response.body = std::move(body);
    co_return response;
}

Task<HttpResponse> HttpClient::Stream(HttpRequest request, const ByteSink& sink) {
    return Exchange(std::move(request), Timeout::Silence, sink);
}

bool HttpClient::IsBusy() const {
    return _network && _network->findChild<QNetworkReply*>() != nullptr;
}

Task<HttpResponse> HttpClient::Exchange(HttpRequest request, Timeout timeout, const ByteSink& sink) {
    // Leaving the coroutine by any path deletes the reply, which closes a connection that is still
    // open.
    const std::unique_ptr<QNetworkReply> reply(Begin(request));
    if (!reply) {
        co_return Failure("the address is not a web address");
    }
    double deadline = engine::UnscaledTime() + request.timeoutSeconds;
    double spanStart = engine::UnscaledTime();
    double spanBytes = 0;
    while (_device.IsInternetReachable()) {
        co_await NextFrame();
        const QByteArray bytes = reply->bytesAvailable() > 0 ? reply->readAll() : QByteArray();
        if (!sink(std::string_view(bytes.constData(), bytes.size()))) {
            co_return Failure("the reply is larger than there is room for");
        }
        // Checked after the read, so that the last piece reaches the sink before the exchange
        // ends.
        if (reply->isFinished() && reply->bytesAvailable() == 0) {
            co_return OutcomeOf(*reply);
        }
        if (timeout == Timeout::Silence && !bytes.isEmpty()) {
            deadline = engine::UnscaledTime() + request.timeoutSeconds;
        }
        spanBytes += static_cast<double>(bytes.size());
        if (const double span = engine::UnscaledTime() - spanStart;
            timeout == Timeout::Silence && span >= request.slowSeconds) {
            // With a least rate of 1000, a span of 10.5 seconds must have brought 10,500 bytes.
            // Each span is counted afresh, so an early burst cannot cover for a later stall.
            if (spanBytes < request.leastBytesPerSecond * span) {
                co_return Failure(fmt::format("the reply came at {:.0f} bytes a second", spanBytes / span));
            }
            spanStart += span;
            spanBytes = 0;
        }
        if (engine::UnscaledTime() >= deadline) {
            co_return Failure("the request timed out");
        }
    }
    co_return Failure("the network is unreachable");
}

// The caller owns the returned reply, which is null for schemes other than http and https. A GET
// goes out without its body.
QNetworkReply* HttpClient::Begin(const HttpRequest& request) {
    const QUrl url(ToQString(request.url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        return nullptr;
    }
    if (!_network) {
        _network.emplace();
    }
    QNetworkRequest message(url);
    if (!request.contentType.empty()) {
        message.setHeader(QNetworkRequest::ContentTypeHeader, ToQString(request.contentType));
    }
    QNetworkReply* const reply = request.method == "GET"
                                     ? _network->get(message)
                                     : _network->sendCustomRequest(message, QByteArray::fromStdString(request.method),
                                                                   QByteArray::fromStdString(request.body));
    reply->setReadBufferSize(ReadBufferSize);
    return reply;
}

}  // namespace tarvelon
