#pragma once

// The trainer's message box: a short text on its background picture and a close button. Callers
// set Label1's text and show it modally.

#include <QDialog>

class QLabel;
class TTransparentButton;
namespace platform {
class Picture;
}

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    platform::Picture *Image1;
    QLabel *Label1;
    TTransparentButton *B_OK;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Shows a text in the message box and waits until it is closed.
void PokazKomunikatTrenera(const QString &tekst);
