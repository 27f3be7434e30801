/*
 * Joins the test engine to an HTTP client whose requests finish while a test runs its frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <thread>

#include "platform/network/http_client.h"
#include "support/test_application.h"
#include "support/test_engine.h"

namespace tarvelon {

/// Frames that take real time and let Qt's sockets work.
struct Network : testing::Test, TestEngine {
    void Breathe() const {
        if (client.IsBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QCoreApplication::processEvents();
    }

    TestApplication application;
    HttpClient client{device};
    // Declared after the client that its callback reads, so that it is destroyed first.
    Subscription breathing = engine::Loop().FrameStarted.Subscribe(this, &Network::Breathe);
};

}  // namespace tarvelon
