#pragma once

#include <QImage>
#include <QWidget>

namespace platform {
class Label;
class PaintBox;
class Picture;
}  // namespace platform
class QLabel;
class QPainter;
class TFCSImage1;
class TTransparentButton;

// Builds the list of the current section (AktualnyDzial, 10 more at UMB) and prepares the
// navigation strips of the exercise screens: numbered tabs in a mock test, hidden for a paper.
void ZbudujListe();

// The browser: the exercises of one section with their done marks; a click launches one.
class TSecondForm : public QWidget {
    Q_OBJECT
public:
    explicit TSecondForm(QWidget *parent = nullptr);

    platform::Picture *img_tlo;
    platform::PaintBox *pb_cwiczenia;
    QImage ico_cwicz;       // the open mark
    QImage ico_cwicz_done;  // the done mark
    QLabel *lbl_stat;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    TTransparentButton *btn_exit;
    platform::Label *btn_orl;
    platform::Label *lbl_korvansite;

    int PrzewinListe = 0;
    int MaxPrzewinListe = 0;
    int Wskazany = 0;  // the row under the pointer, 1-based; 0 over no row

    // Asks the next painting to measure the rows (and decide on the down arrow).
    void ZmierzWiersze() { m_zmierz = true; }
    // Where row i was drawn last (its top) and how wide it counts for the pointer.
    struct Wiersz {
        int y = 0;
        int szerokosc = 0;
    };
    const QList<Wiersz> &Wiersze() const { return m_wiersze; }

    void pb_cwiczeniaPaint(QPainter &painter);
    void pb_cwiczeniaMouseMove(int x, int y);
    // Points at row `wiersz` (kept within the list) from the keyboard, scrolling it into sight.
    void WskazWiersz(int wiersz);
    void pb_cwiczeniaClick();
    void btn_upClick();
    void btn_dnClick();
    void btn_orlClick();

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QColor m_kolory[60];
    QList<Wiersz> m_wiersze;
    bool m_zmierz = true;
};
