#pragma once

// The learner's progress screen (800×600, borderless): per group (a paper of a level, a section
// of lists) his done / total, average and last date, with the group's exercises or lists below it;
// a bar chart of the groups' averages; a chart of every result of his history over time; a print
// button and a way back.

#include "common/historia/zestawienie.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>

class QChartView;
class QLabel;
class QPushButton;
class QTextDocument;
class QTreeWidget;
class QBarSet;
class QLineSeries;

namespace uklad_postepow {
inline constexpr QRect naglowek{0, 0, 800, 64};
inline constexpr QRect tabela{16, 76, 452, 300};
inline constexpr QRect wykresGrup{476, 76, 308, 300};
inline constexpr QRect wykresCzasu{16, 384, 768, 164};
inline constexpr QRect drukuj{16, 556, 140, 32};
inline constexpr QRect wroc{644, 556, 140, 32};
}  // namespace uklad_postepow

struct DanePostepow {
    QString Uczen;           // the learner's name
    QString NazwaGrup;       // the caption of the first column: "Część egzaminu", "Dział"
    QList<historia::WierszGrupy> Grupy;
    QStringList Skroty;      // a short label of each group, under its bar
    QList<historia::Wpis> Historia;
    // Lines of the history file that were damaged and skipped (reported on showing).
    QList<int> UszkodzoneWiersze;
    bool HistoriaNieczytelna = false;  // the file is there but cannot be read (reported)
    QString PlikHistorii;
};

class TPostepyForm : public QWidget {
    Q_OBJECT
public:
    // `akcent`: the colour of the program's title bar and buttons; `podpis`: its caption.
    TPostepyForm(const QString &podpis, const QColor &akcent, QWidget *parent = nullptr);

    QLabel *lbl_tytul;
    QTreeWidget *tv_grupy;
    QChartView *ch_grupy;
    QChartView *ch_czas;
    QPushButton *btn_drukuj;
    QPushButton *btn_wroc;

    // How the program prints a page (its own print path).
    std::function<void(QTextDocument &)> Drukuj;

    // Fills the screen and shows it; damaged history lines are reported first.
    void Pokaz(const DanePostepow &dane);
    const DanePostepow &Dane() const { return m_dane; }
    // The bar chart's averages (0 for a group without one) and the history chart's points
    // (milliseconds since the epoch, percent), as drawn.
    QList<qreal> Slupki() const;
    QList<QPointF> Punkty() const;

    // The print page: the figures as a table and both charts as pictures.
    void btn_drukujClick();
    // The page's HTML; its pictures are named "wykres_grup" and "wykres_czasu".
    QString StronaDoDruku() const;

private:
    void wypelnijTabele();
    void wypelnijWykresy();

    DanePostepow m_dane;
    QColor m_akcent;
};
