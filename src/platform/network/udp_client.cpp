/*
 * Sends one datagram to a host and returns the first one that comes back, blocking the calling
 * thread meanwhile.
 */
#include "platform/network/udp_client.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <stdexcept>

namespace tarvelon {

std::string UdpClient::Exchange(const std::string& host, int port, std::string_view request,
                                std::chrono::milliseconds timeout) {
    const int milliseconds = static_cast<int>(timeout.count());
    QUdpSocket socket;
    // Once connected, the system delivers only what that peer sends.
    socket.connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
    // Each wait may use the whole time-out: with 500 milliseconds, a lookup of 400 and an answer
    // after another 400 still succeed. A failed step skips the rest.
    const bool isAnswered = socket.waitForConnected(milliseconds) &&
                            socket.write(request.data(), std::ssize(request)) >= 0 &&
                            socket.waitForReadyRead(milliseconds);
    if (!isAnswered) {
        throw std::runtime_error(host + ": " + socket.errorString().toStdString());
    }
    return socket.receiveDatagram().data().toStdString();
}

}  // namespace tarvelon
