#pragma once

#include <QWidget>

namespace platform {
class Label;
class Picture;
}  // namespace platform

// Places the translation pop-up at a point of a control of the exercise screen: x and y are the
// point in the control, gora and lewa the control's place on the screen. The pop-up keeps off the
// screen's right edge and stands 25 pixels below the point.
void UmiescTlumaczenie(int x, int y, int gora, int lewa);

// The translation pop-up: a balloon, chosen by the length of the text, with the translation in
// it. A click on it, or its losing the focus, closes it.
class TTlumaczenieForm : public QWidget {
    Q_OBJECT
public:
    explicit TTlumaczenieForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::Label *Label1;

    // The balloon shown (1 to 3), 0 before the first.
    int Dymek() const { return m_dymek; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int m_dymek = 0;
};
