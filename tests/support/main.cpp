#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Text shaping and painting need a Qt application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
