// Every test program runs with a QApplication on the offscreen platform, so code that needs an event loop,
// timers or widgets works without a display. The tests keep out of the user's port registry: the simulators
// they start register nowhere and the port lists they build read none, unless a test names a registry.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAROX_PORT_REGISTRY", "");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
