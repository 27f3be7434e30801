#pragma once

#include <httplib.h>

#include <future>
#include <thread>

namespace tarvelon {

/// A real web server on a free port of this machine, which answers every request through one handler.
class LoopbackServer {
public:
    explicit LoopbackServer(const httplib::Server::Handler& answer) {
        _server.Get("/silent", [this](auto&, auto&) { _stopped.wait(); });
        _server.Get(".*", answer);
        _server.Post(".*", answer);
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        _stop.set_value();
        _server.stop();
        _thread.join();
    }

    /// "/silent" accepts a request and never answers it.
    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

private:
    std::promise<void> _stop;
    std::shared_future<void> _stopped = _stop.get_future();
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace tarvelon
