/*
 * Shows a pupil's results on a fixed-size screen: a tree of groups with their items, a bar chart
 * of the groups' averages and a chart of the results over time. The constructor builds the empty
 * widgets once; Pokaz then stores a copy of the data, refills the tree and both charts from it and
 * brings the window up. Printing works from the same stored data and from pictures of the charts
 * as they stand, so it matches what Pokaz last filled in. Slupki and Punkty read values back out
 * of the charts themselves, and so depend on which series wypelnijWykresy adds and in what order.
 */
#include "common/postepy/postepyform.h"

#include "common/platform/display.h"
#include "common/platform/messages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QValueAxis>

#include <algorithm>

namespace {

const QColor tloEkranu(244, 246, 250);
const QColor tusz(38, 50, 66);

// Makes the empty chart both views start from; the QChartView it is given to becomes its owner.
// The legend is hidden because each chart shows a single kind of value, named by its title.
// Without animation the chart is in its final state at once, also when it is grabbed for printing.
QChart *nowyWykres(const QString &tytul)
{
    auto *wykres = new QChart;
    wykres->setTitle(tytul);
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPixelSize(12);
    czcionka.setBold(true);
    wykres->setTitleFont(czcionka);
    wykres->legend()->hide();
    wykres->setMargins(QMargins(4, 4, 4, 4));
    wykres->setBackgroundRoundness(6);
    wykres->setAnimationOptions(QChart::NoAnimation);
    return wykres;
}

QFont czcionkaOsi()
{
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPixelSize(10);
    return czcionka;
}

// Names come from data, so a character such as < or & has to be escaped, or it would be taken for
// markup in the printed page.
QString html(const QString &tekst)
{
    return tekst.toHtmlEscaped();
}

}  // namespace

// Places every widget by the fixed rectangles of uklad_postepow, which have to fit the 800 by 600
// window. Nothing here depends on the results: the title text, the column headings, the series and
// the axes wait for Pokaz. The window has no frame and so no close box of its own, which is why
// btn_wroc is connected to close().
TPostepyForm::TPostepyForm(const QString &podpis, const QColor &akcent, QWidget *parent)
    : QWidget(parent), m_akcent(akcent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(podpis);
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, tloEkranu);
    setPalette(paleta);
    platform::centreOnScreen(*this);

    lbl_tytul = new QLabel(this);
    lbl_tytul->setGeometry(uklad_postepow::naglowek);
    lbl_tytul->setAlignment(Qt::AlignCenter);
    lbl_tytul->setStyleSheet(QStringLiteral("background: %1; color: white; font-family: Verdana; "
                                            "font-size: 22px; font-weight: bold;")
                                 .arg(akcent.name()));

    tv_grupy = new QTreeWidget(this);
    tv_grupy->setGeometry(uklad_postepow::tabela);
    tv_grupy->setColumnCount(4);
    tv_grupy->setRootIsDecorated(true);
    tv_grupy->setUniformRowHeights(true);
    tv_grupy->setSelectionMode(QAbstractItemView::NoSelection);
    tv_grupy->setFocusPolicy(Qt::NoFocus);
    // The name column takes whatever width the three fixed ones leave (72 + 64 + 88 = 224 pixels);
    // a stretched last section would compete with it for that space.
    tv_grupy->header()->setStretchLastSection(false);
    tv_grupy->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < 4; ++k)
        tv_grupy->header()->setSectionResizeMode(k, QHeaderView::Fixed);
    tv_grupy->setColumnWidth(1, 72);
    tv_grupy->setColumnWidth(2, 64);
    tv_grupy->setColumnWidth(3, 88);
    tv_grupy->setStyleSheet(QStringLiteral(
        "QTreeWidget { font-family: Verdana; font-size: 12px; color: #263242; background: white; "
        "border: 1px solid #c8d0dc; border-radius: 6px; }"
        "QHeaderView::section { font-family: Verdana; font-size: 11px; font-weight: bold; "
        "color: white; background: %1; border: none; padding: 3px; }")
                                .arg(akcent.name()));

    ch_grupy = new QChartView(nowyWykres(QStringLiteral("Średni wynik")), this);
    ch_grupy->setGeometry(uklad_postepow::wykresGrup);
    ch_grupy->setRenderHint(QPainter::Antialiasing);
    ch_czas = new QChartView(nowyWykres(QStringLiteral("Wyniki w czasie")), this);
    ch_czas->setGeometry(uklad_postepow::wykresCzasu);
    ch_czas->setRenderHint(QPainter::Antialiasing);
    // The charts only show: Tab passes them by, a screen reader reads them by their titles.
    for (QChartView *wykres : {ch_grupy, ch_czas}) {
        wykres->setFocusPolicy(Qt::NoFocus);
        wykres->viewport()->setFocusPolicy(Qt::NoFocus);
        wykres->setAccessibleName(wykres->chart()->title());
    }

    // One style for both buttons: %1 is the accent colour, %2 a lighter shade of it under the
    // mouse.
    const QString przycisk = QStringLiteral(
        "QPushButton { font-family: Verdana; font-size: 13px; font-weight: bold; color: white; "
        "background: %1; border: none; border-radius: 16px; }"
        "QPushButton:hover { background: %2; }")
                                 .arg(akcent.name(), akcent.lighter(120).name());
    btn_drukuj = new QPushButton(QStringLiteral("Drukuj"), this);
    btn_drukuj->setGeometry(uklad_postepow::drukuj);
    btn_drukuj->setStyleSheet(przycisk);
    btn_drukuj->setCursor(Qt::PointingHandCursor);
    btn_wroc = new QPushButton(QStringLiteral("Wróć"), this);
    btn_wroc->setGeometry(uklad_postepow::wroc);
    btn_wroc->setStyleSheet(przycisk);
    btn_wroc->setCursor(Qt::PointingHandCursor);
    connect(btn_drukuj, &QPushButton::clicked, this, &TPostepyForm::btn_drukujClick);
    connect(btn_wroc, &QPushButton::clicked, this, &QWidget::close);
}

// May be called again with other data: the tree and the charts are emptied before they are
// refilled. The warnings come after the window is shown, so that they appear over the finished
// screen they speak of. The two conditions are tested separately, so both messages can follow each
// other.
void TPostepyForm::Pokaz(const DanePostepow &dane)
{
    // Kept as a member because printing builds its table from it later, when the caller's object
    // may be gone.
    m_dane = dane;
    lbl_tytul->setText(m_dane.Uczen.isEmpty()
                           ? QStringLiteral("Moje postępy")
                           : QStringLiteral("Moje postępy – ") + m_dane.Uczen);
    wypelnijTabele();
    wypelnijWykresy();
    show();
    raise();
    activateWindow();
    if (m_dane.HistoriaNieczytelna)
        platform::Komunikat(QStringLiteral("Nie można odczytać historii wyników %1; wykres wyników "
                                           "w czasie pokazuje tylko wyniki tej wizyty.")
                                .arg(m_dane.PlikHistorii),
                            platform::Buttons::Ok, platform::Icon::Warning);
    if (!m_dane.UszkodzoneWiersze.isEmpty())
        platform::Komunikat(
            QStringLiteral("W pliku historii %1 są uszkodzone wiersze (%2); pominięto je, "
                           "pozostałe wyniki są pokazane.")
                .arg(m_dane.PlikHistorii, historia::ListaWierszy(m_dane.UszkodzoneWiersze)),
            platform::Buttons::Ok, platform::Icon::Warning);
}

void TPostepyForm::wypelnijTabele()
{
    // Deletes the rows of the previous call; the headings remain and are replaced by the next
    // line, as the name of the first column depends on the data.
    tv_grupy->clear();
    tv_grupy->setHeaderLabels({m_dane.NazwaGrup, QStringLiteral("Zrobione"),
                               QStringLiteral("Średnia"), QStringLiteral("Ostatnio")});
    QFont pogrubiona = tv_grupy->font();
    pogrubiona.setBold(true);
    for (const historia::WierszGrupy &grupa : m_dane.Grupy) {
        // Passing the tree as parent adds the row to it and hands over ownership; the item rows
        // below are attached to their group in the same way.
        auto *wiersz = new QTreeWidgetItem(
            tv_grupy, {grupa.Nazwa, historia::TekstWykonanych(grupa),
                       historia::TekstSredniej(grupa.Srednia), historia::TekstDaty(grupa.Ostatnio)});
        for (int k = 0; k < 4; ++k)
            wiersz->setFont(k, pogrubiona);
        for (const historia::WierszPozycji &p : grupa.Pozycje) {
            // An item never done stays in the list, with a dash for its count and, below, grey
            // text in all four columns.
            auto *pozycja = new QTreeWidgetItem(
                wiersz, {p.Nazwa, p.Ile > 0 ? QString::number(p.Ile) + QStringLiteral("×")
                                            : QStringLiteral("–"),
                         historia::TekstSredniej(p.Procent), historia::TekstDaty(p.Data)});
            // The name column can be too narrow for a long name, so the tooltip gives it in full.
            pozycja->setToolTip(0, p.Nazwa);
            if (p.Ile == 0)
                for (int k = 0; k < 4; ++k)
                    pozycja->setForeground(k, QColor(130, 140, 155));
        }
        for (int k = 1; k < 4; ++k)
            wiersz->setTextAlignment(k, Qt::AlignCenter);
    }
}

// Rebuilds both charts from m_dane. In each, the series and the axes are added to the chart first
// and attached to each other afterwards, because attachAxis works only between a series and an
// axis that already belong to the same chart.
void TPostepyForm::wypelnijWykresy()
{
    // The groups' averages.
    QChart *grupy = ch_grupy->chart();
    // Adding an axis does not replace the one already there, so without this clearing a second
    // Pokaz would show two sets of axes side by side.
    grupy->removeAllSeries();
    for (QAbstractAxis *os : grupy->axes())
        grupy->removeAxis(os);
    auto *slupki = new QBarSet(QStringLiteral("Średnia"));
    slupki->setColor(m_akcent);
    slupki->setBorderColor(m_akcent.darker(120));
    QStringList podpisy;
    // Every group gets a bar, even one without an average, which counts as 0: bars and labels are
    // matched by position, and a skipped group would shift the labels after it. Where Skroty is
    // shorter than the list of groups, the full name stands in: with 3 groups and 2 short names,
    // the third is labelled by its Nazwa.
    for (qsizetype i = 0; i < m_dane.Grupy.size(); ++i) {
        *slupki << m_dane.Grupy[i].Srednia.value_or(0);
        podpisy << (i < m_dane.Skroty.size() ? m_dane.Skroty[i] : m_dane.Grupy[i].Nazwa);
    }
    auto *seriaSlupkow = new QBarSeries;
    seriaSlupkow->append(slupki);
    seriaSlupkow->setLabelsVisible(true);
    seriaSlupkow->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    grupy->addSeries(seriaSlupkow);
    auto *kategorie = new QBarCategoryAxis;
    kategorie->append(podpisy);
    kategorie->setLabelsFont(czcionkaOsi());
    // Up to five labels fit side by side; from the sixth group on they are turned upright. They
    // are not truncated, so that each group can still be told from the others.
    kategorie->setLabelsAngle(podpisy.size() > 5 ? -90 : 0);
    kategorie->setTruncateLabels(false);
    grupy->addAxis(kategorie, Qt::AlignBottom);
    seriaSlupkow->attachAxis(kategorie);
    auto *procentyGrup = new QValueAxis;
    procentyGrup->setRange(0, 100);
    // Six ticks over 0 to 100 put a label at every 20.
    procentyGrup->setTickCount(6);
    procentyGrup->setLabelFormat(QStringLiteral("%d"));
    procentyGrup->setLabelsFont(czcionkaOsi());
    grupy->addAxis(procentyGrup, Qt::AlignLeft);
    seriaSlupkow->attachAxis(procentyGrup);

    // Every result over time, in the order of its date.
    QChart *czas = ch_czas->chart();
    czas->removeAllSeries();
    for (QAbstractAxis *os : czas->axes())
        czas->removeAxis(os);
    // Sorts a copy, leaving the order in m_dane as it came. The line joins its points in the order
    // they are appended, so unsorted results would make it run back and forth. The sort is stable:
    // results with the same time keep their order in the history.
    QList<historia::Wpis> wpisy = m_dane.Historia;
    std::stable_sort(wpisy.begin(), wpisy.end(),
                     [](const historia::Wpis &a, const historia::Wpis &b) { return a.Kiedy < b.Kiedy; });
    czas->setTitle(wpisy.isEmpty() ? QStringLiteral("Wyniki w czasie: jeszcze żadnego wyniku")
                                   : QStringLiteral("Wyniki w czasie (%1)").arg(wpisy.size()));
    auto *linia = new QLineSeries;
    linia->setColor(m_akcent.lighter(140));
    auto *kropki = new QScatterSeries;
    kropki->setColor(m_akcent);
    kropki->setBorderColor(m_akcent.darker(130));
    kropki->setMarkerSize(7);
    for (const historia::Wpis &wpis : wpisy) {
        // The date axis measures in milliseconds since the epoch, so the points have to use the
        // same unit.
        const QPointF punkt(static_cast<qreal>(wpis.Kiedy.toMSecsSinceEpoch()), wpis.Procent);
        linia->append(punkt);
        kropki->append(punkt);
    }
    // The order matters twice: the dots are drawn over the line, and Punkty expects them as the
    // second series.
    czas->addSeries(linia);
    czas->addSeries(kropki);
    auto *daty = new QDateTimeAxis;
    daty->setFormat(QStringLiteral("yyyy-MM-dd"));
    daty->setLabelsFont(czcionkaOsi());
    daty->setTickCount(5);
    // With no results there is no first or last date to take, so the axis shows the past week over
    // an empty plot.
    if (wpisy.isEmpty()) {
        const QDateTime teraz = QDateTime::currentDateTime();
        daty->setRange(teraz.addDays(-7), teraz);
    } else {
        // Half an hour is left free on both sides, so that the outer dots do not sit on the edge.
        // A single result at 10:00 gives an axis from 9:30 that day to 10:00 the next; results ten
        // days apart end the axis half an hour after the last one.
        const QDateTime od = wpisy.first().Kiedy, do_ = wpisy.last().Kiedy;
        // One day at least, so that a single day's results spread out.
        daty->setRange(od.addSecs(-1800), std::max(do_.addSecs(1800), od.addDays(1)));
    }
    czas->addAxis(daty, Qt::AlignBottom);
    auto *procenty = new QValueAxis;
    procenty->setRange(0, 100);
    // Three ticks give 0, 50 and 100. In the format below, the doubled sign prints one per cent
    // sign.
    procenty->setTickCount(3);
    procenty->setLabelFormat(QStringLiteral("%d %%"));
    procenty->setLabelsFont(czcionkaOsi());
    czas->addAxis(procenty, Qt::AlignLeft);
    // Both series need both axes: one left unattached would not follow their ranges, and the dots
    // would part from the line. The casts give the list a single element type.
    for (QAbstractSeries *seria : {static_cast<QAbstractSeries *>(linia),
                                   static_cast<QAbstractSeries *>(kropki)}) {
        seria->attachAxis(daty);
        seria->attachAxis(procenty);
    }
}

// Returns the bar heights as the chart holds them, in the order of the groups, with 0 for a group
// without an average. Empty before the first Pokaz, when the chart has no series yet.
QList<qreal> TPostepyForm::Slupki() const
{
    QList<qreal> wartosci;
    const QList<QAbstractSeries *> serie = ch_grupy->chart()->series();
    if (serie.isEmpty())
        return wartosci;
    // The cast is unchecked and holds because wypelnijWykresy puts nothing but one QBarSeries into
    // this chart; another kind of series added first would break it.
    const auto *slupki = static_cast<QBarSeries *>(serie.first());
    if (slupki->count() == 0)
        return wartosci;
    const QBarSet *zestaw = slupki->barSets().first();
    for (int i = 0; i < zestaw->count(); ++i)
        wartosci.append(zestaw->at(i));
    return wartosci;
}

// Returns the results as plotted, oldest first: x is the time in milliseconds since the epoch, y
// the percentage. Fewer than two series means that Pokaz has not filled the chart yet.
QList<QPointF> TPostepyForm::Punkty() const
{
    const QList<QAbstractSeries *> serie = ch_czas->chart()->series();
    if (serie.size() < 2)
        return {};
    // Index 1 is the scatter series, added after the line; the unchecked cast relies on that
    // order.
    return static_cast<QScatterSeries *>(serie[1])->points();
}

// Builds the page as HTML for QTextDocument, with the title taken from the label on the screen.
// The images are only named here: btn_drukujClick has to register pictures under the same names,
// or their places stay without a picture.
QString TPostepyForm::StronaDoDruku() const
{
    QString strona = QStringLiteral("<h2>") + html(lbl_tytul->text()) + QStringLiteral("</h2>");
    strona += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                             "<tr><th align=\"left\">") +
              html(m_dane.NazwaGrup) +
              QStringLiteral("</th><th>Zrobione</th><th>Średnia</th><th>Ostatnio</th></tr>");
    for (const historia::WierszGrupy &grupa : m_dane.Grupy) {
        strona += QStringLiteral("<tr><td><b>") + html(grupa.Nazwa) +
                  QStringLiteral("</b></td><td align=\"center\">") +
                  historia::TekstWykonanych(grupa) + QStringLiteral("</td><td align=\"center\">") +
                  historia::TekstSredniej(grupa.Srednia) +
                  QStringLiteral("</td><td align=\"center\">") + historia::TekstDaty(grupa.Ostatnio) +
                  QStringLiteral("</td></tr>");
        // Unlike the tree on the screen, the page leaves out items that were never done; their
        // group's row is printed all the same.
        for (const historia::WierszPozycji &p : grupa.Pozycje)
            if (p.Ile > 0)
                strona += QStringLiteral("<tr><td>&nbsp;&nbsp;") + html(p.Nazwa) +
                          QStringLiteral("</td><td align=\"center\">") + QString::number(p.Ile) +
                          QStringLiteral("×</td><td align=\"center\">") +
                          historia::TekstSredniej(p.Procent) +
                          QStringLiteral("</td><td align=\"center\">") +
                          historia::TekstDaty(p.Data) + QStringLiteral("</td></tr>");
    }
    // The sizes are fixed, so the grabbed pictures are scaled to them whatever their own size is.
    strona += QStringLiteral("</table><p><img src=\"wykres_grup\" width=\"308\" height=\"300\">"
                             "</p><p><img src=\"wykres_czasu\" width=\"640\" height=\"137\"></p>");
    return strona;
}

// Puts the page together and passes it to Drukuj, which does the printing; when no Drukuj is set,
// the click has no visible effect.
void TPostepyForm::btn_drukujClick()
{
    QTextDocument dokument;
    dokument.setDefaultFont(QFont(QStringLiteral("Verdana"), 9));
    // The pictures are registered before setHtml, so that they are there when the page is laid
    // out. Each is a grab of the view as it looks now.
    dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wykres_grup")),
                         ch_grupy->grab().toImage());
    dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("wykres_czasu")),
                         ch_czas->grab().toImage());
    dokument.setHtml(StronaDoDruku());
    // The document is a local object that ends with this method, so Drukuj has to finish with it
    // before returning and must not keep the reference.
    if (Drukuj)
        Drukuj(dokument);
}
