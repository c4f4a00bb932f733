#pragma once

#include <QWidget>

// The start screen and main window of the course player: closing it, in any way, writes orl.ini
// and ends the program.
class TStartForm : public QWidget {
    Q_OBJECT
public:
    explicit TStartForm(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
