#include "common/platform/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace platform {

namespace {

MessageHandler &currentHandler()
{
    static MessageHandler handler;
    return handler;
}

QString &boxStyleSheet()
{
    static QString sheet;
    return sheet;
}

TerminationHandler &currentTerminationHandler()
{
    static TerminationHandler handler;
    return handler;
}

Answer firstButton(Buttons buttons)
{
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

Answer showMessageBox(const Message &message)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
        return firstButton(message.buttons);
    }
    QMessageBox box;
    if (!boxStyleSheet().isEmpty()) {
        box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        box.setStyleSheet(boxStyleSheet());
    }
    box.setWindowTitle(message.caption.isEmpty() ? QGuiApplication::applicationDisplayName()
                                                 : message.caption);
    box.setText(message.text);
    switch (message.icon) {
    case Icon::None:
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

}  // namespace

Answer Komunikat(const Message &message)
{
    const MessageHandler &handler = currentHandler();
    return handler ? handler(message) : showMessageBox(message);
}

void setMessageBoxStyleSheet(const QString &styleSheet)
{
    boxStyleSheet() = styleSheet;
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void requestTermination()
{
    if (const TerminationHandler &handler = currentTerminationHandler()) {
        handler();
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

TerminationHandler setTerminationHandler(TerminationHandler handler)
{
    return std::exchange(currentTerminationHandler(), std::move(handler));
}

}  // namespace platform
