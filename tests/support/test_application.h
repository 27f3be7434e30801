#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "view/headless_host.h"

namespace tarvelon {

/// Makes sure that there is an application object. Qt does not take well to a second in one process, so the first
/// stays until the last test has run.
struct TestApplication {
    TestApplication() {
        static int count = 1;
        static char name[] = "tests";
        static char* arguments[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            HeadlessHost::UseOffscreenPlatform();
            new QGuiApplication(count, arguments);
        }
    }

private:
    /// The font library lets go of its memory only when the application ends.
    struct Ending final : testing::Environment {
        void TearDown() override { delete QCoreApplication::instance(); }
    };

    static inline const testing::Environment* const RegisteredEnding = testing::AddGlobalTestEnvironment(new Ending);
};

}  // namespace tarvelon
