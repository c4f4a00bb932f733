#include "common/platform/messages.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Tests never need a display, not even while CTest lists them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The media framework's chatter about devices the test machine lacks stays out of the logs.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    QApplication app(argc, argv);
    // A message that no test scripted would wait for a click that never comes: fail instead.
    platform::setMessageHandler([](const platform::Message &message) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
        return platform::Answer::Ok;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
