// Every test program runs with a QApplication on the offscreen platform, so code that needs an event loop,
// timers or widgets works without a display. The tests keep out of the user's port registry: the simulators
// they start register nowhere and the port lists they build read none, unless a test names a registry.
//
// The texts the tests compare are written for the C locale's number and date formats and for the time zone
// Europe/Budapest, so the program fixes both before anything reads them: run by hand from a German or a
// Hungarian desktop, a test program gives the answer it gives under ctest. A run that means to be under
// another locale names it in TAROX_TEST_LOCALE (ctest's "locale" runs do), and a program that starts
// itself again passes that on.
//
// A run that means to be under a real window manager names TAROX_TEST_X11 (ctest's "x11" runs do): the
// program then gets a virtual display and a window manager of its own.
#include "platform/Application.h"
#include "support/TestSupport.h"
#include "support/XSession.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qgetenv(TestX11Variable).isEmpty()) {
        const QString why = StartOwnXSession();
        if (!why.isEmpty()) {
            std::fprintf(stderr, "No display with a window manager for this run: %s\n", qPrintable(why));
            return 1;
        }
    }
    qputenv("TAROX_PORT_REGISTRY", "");
    const QByteArray locale = qgetenv(TestLocaleVariable);
    qputenv("LC_ALL", locale.isEmpty() ? QByteArray("C.UTF-8") : locale);
    // The list of message languages would outrank LC_ALL in the choice of a translation.
    qunsetenv("LANGUAGE");
    qputenv("TZ", "Europe/Budapest");
    tzset();
    TGuardedApplication<QApplication> app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
