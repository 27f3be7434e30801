#pragma once

#include <QGuiApplication>

#include "view/headless_host.h"

namespace tarvelon {

/// Makes sure that there is an application object. Qt does not take well to a second in one process, so the first
/// stays.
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
};

}  // namespace tarvelon
