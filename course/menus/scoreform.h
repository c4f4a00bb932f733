#pragma once

#include <QDialog>
#include <QPointer>

namespace platform {
class Label;
}
class QLabel;
class TTransparentButton;

// The score window after a check: the engine sets the percentage in lbl_wynik and its sentence
// in lbl_score and shows it modally; the window adds the percent sign and places itself.
class TScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TScoreForm(QWidget *parent = nullptr);

    QLabel *lbl_wynik;
    QLabel *lbl_score;
    TTransparentButton *btn_exit;
    platform::Label *Label1;  // drag area along the top

    // Where the window goes: centred on the paper menu's area, further left beside the visible
    // media window.
    static QPoint Miejsce(const QRect &obszarMenu, bool mediaWidoczne);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The exercise screen the learner checked on: it gets the keys and the mouse back when the
    // window closes, also where no window manager hands them back.
    QPointer<QWidget> m_poprzednie;
};

// Whether the media window is on the screen now.
bool OknoMediowWidoczne();

// The face of the plain result windows: a light window under a dark caption band (the drag area).
void UstawOknoWyniku(QDialog &okno, platform::Label &pasek);
