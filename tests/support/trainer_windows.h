#pragma once

// The trainer's modal windows answered by a test as they come. Header-only: the tests that use
// it link the trainer.

#include "trainer/core/ekrany.h"
#include "trainer/core/form20.h"

#include "common/users/logowanie.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

// Answers the trainer's windows as they come: the login with a key, the message box by closing
// it (its text remembered). Each window has its own timer: the box opens while the login's key
// is still being handled.
struct Answers {
    QStringList boxes;
    QTimer loginTimer;
    QTimer boxTimer;
    explicit Answers(int loginKey = Qt::Key_Return)
    {
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            if (TForm20 *box = EkranyTrenera().Form20; box && box->isVisible()) {
                boxes << box->Label1->text();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        QObject::connect(&loginTimer, &QTimer::timeout, [loginKey] {
            if (TForm9 *login = EkranyTrenera().Form9; login && login->isVisible())
                QTest::keyClick(login, Qt::Key(loginKey));
        });
        boxTimer.start(10);
        loginTimer.start(10);
    }
};
