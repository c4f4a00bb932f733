#pragma once

#include <QWidget>

// The black backdrop: shown maximised behind every screen for the life of the program, it hides
// the desktop around the 800x600 screens and takes no input.
class TPodkladForm : public QWidget {
    Q_OBJECT
public:
    explicit TPodkladForm(QWidget *parent = nullptr);
};
