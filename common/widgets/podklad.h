#pragma once

#include <QWidget>

// The black backdrop: shown maximised behind every screen for the life of the program, it hides
// the desktop around the 800x600 screens and takes no input.
class TPodkladForm : public QWidget {
    Q_OBJECT
public:
    // The title is the program's own, as every window of it carries.
    explicit TPodkladForm(const QString &tytul, QWidget *parent = nullptr);
};
