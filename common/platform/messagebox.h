#pragma once

// The programs' modal message box, behind the one message call of common/platform/messages.h.

#include "common/platform/messages.h"

#include <QString>

namespace platform {

// Makes the message call show its messages in a modal message box (with a QApplication;
// without one the text is printed and the first button given). The programs call it as they
// start.
void installMessageBox();

// The look of the message box: with a style sheet the box is a frameless window named
// "Komunikat" (its selector in the sheet) holding the text and a row of buttons, so that a
// program's messages wear the face of its own windows. An empty sheet restores the system's box.
void setMessageBoxStyleSheet(const QString &styleSheet);

}  // namespace platform
