#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class QFontMetrics;
class QPainter;
class TFCSImage1;
class TTransparentButton;
namespace platform {
class PaintBox;
class Picture;
}  // namespace platform

// Where the words of a translation go in a box of the given width, scrolled by whole lines of 18
// pixels: "<BR>" (any letter case) and "@" break the line, a word that with its blank would pass
// the right edge starts a new one. koncoweY is the top of the last line.
struct UkladTlumaczenia {
    struct Slowo {
        QString tekst;
        QPoint pozycja;  // top-left corner
    };
    QList<Slowo> slowa;
    int koncoweY = 0;
};
constexpr int WierszTlumaczenia = 18;
UkladTlumaczenia UlozTlumaczenie(const QString &tekst, const QFontMetrics &metryka, int szerokosc,
                                 int przewiniecie);

// The translation of a film or a recording in a window of its own, scrolled by the arrows.
class TFilm_tlumaczenieForm : public QWidget {
    Q_OBJECT
public:
    explicit TFilm_tlumaczenieForm(QWidget *parent = nullptr);

    QString Tekst;  // set before showing

    platform::Picture *img_tlo;
    platform::PaintBox *PaintBox1;
    TFCSImage1 *btn_up;
    TFCSImage1 *btn_dn;
    TTransparentButton *B_Zamknij;

    int Przewiniecie() const { return m_przewiniecie; }
    int MaxPrzewiniecie() const { return m_max; }

    void PaintBox1Paint(QPainter &painter);
    void btn_upClick();
    void btn_dnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_przewiniecie = 0;
    int m_max = 0;
    bool m_mierz = true;
};
