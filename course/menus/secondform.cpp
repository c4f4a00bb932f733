/*
 * Lists the exercises of one section and starts the one the learner points at. ZbudujListe fills
 * the shared launch state from the course content, resets scrolling and prepares the navigation
 * strips, so it has to run before the list is used. Painting draws the rows from that state and,
 * when m_zmierz is set, also records their places for the mouse. Mouse and arrow keys both set
 * Wskazany, the row number from 1 with 0 for none, and a click launches that row. The scroll
 * buttons change PrzewinListe and ask for a new measurement.
 */
#include "course/menus/secondform.h"

#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/launcher/uruchamianie.h"
#include "course/menus/ekrany.h"
#include "course/menus/ekrany_informacyjne.h"
#include "course/menus/menu_wspolne.h"
#include "course/widgets/navipanel.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/bitmaps.h"
#include "common/platform/fonts.h"
#include "common/platform/shell.h"
#include "common/widgets/fcsimage1.h"
#include "common/widgets/transparentbutton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int wysokoscWiersza = 20;
constexpr int widoczneWiersze = 16;  // rows the 320-pixel list shows

// The navigation strips of every exercise screen, prepared for the list just built.
void przygotujNawigacje()
{
    const StanUruchamiania &stan = Uruchamianie();
    const QList<EkranCwiczenia *> ekrany = EkranyCwiczen();
    // Outside test mode the strips are only hidden; their tabs stay as they were, because the next
    // test run rebuilds them.
    if (!stan.TrybTestu) {
        for (EkranCwiczenia *ekran : ekrany)
            ekran->naviPanel1().hide();
        return;
    }
    for (EkranCwiczenia *ekran : ekrany) {
        TnaviPanel &panel = ekran->naviPanel1();
        // Old tabs go first, otherwise the ones from the previous list would pile up under the new
        // ones.
        panel.KasujZakladki();
        for (int i = 1; i <= stan.IleCwiczenWLekcji(); ++i)
            panel.DodajZakladke(true);
    }
    if (ekrany.isEmpty())
        return;
    // The first screen's strip serves as the pattern: tab 1 is made current on it, then its state
    // is copied to the strip of each screen, so all of them start alike.
    TnaviPanel &pierwszy = ekrany.first()->naviPanel1();
    pierwszy.UstawAktualna(1);
    for (EkranCwiczenia *ekran : ekrany) {
        KopiujNawigacje(&pierwszy, ekran->naviPanel1());
        ekran->naviPanel1().setPrzesuniecie(0);
        ekran->naviPanel1().show();
    }
}

}  // namespace

void ZbudujListe()
{
    StanUruchamiania &stan = Uruchamianie();
    // Sections of the "umb" level follow ten places after those of "orl", so section 3 becomes 13.
    // The shift changes the shared state itself, so the caller must set AktualnyDzial to the
    // unshifted number before each call.
    if (stan.PoziomUmb)
        stan.AktualnyDzial += 10;
    TSecondForm &lista = *Ekrany().SecondForm;
    lista.btn_up->hide();
    stan.ListaCwiczen.clear();
    stan.TytulyCwiczen.clear();
    lista.PrzewinListe = 0;
    // Nothing of the list shown before is pointed at any more.
    lista.Wskazany = 0;
    lista.lbl_stat->clear();
    lista.lbl_stat->hide();

    const TresciKursu &tresc = Tresc();
    // A section number outside the content leaves the list empty.
    if (stan.AktualnyDzial >= 1 && stan.AktualnyDzial <= tresc.Units.count()) {
        const _1Unit &dzial = tresc.Units[stan.AktualnyDzial];
        for (int e = 1; e <= dzial.Liczba; ++e) {
            // The section stores exercise ids, while the list keeps the index in Cwiczenia. The
            // first match wins, and an id without a match gets no row. Title and index are
            // appended together, so the same row number fits both lists.
            for (int c = 1; c <= tresc.Cwiczenia.count(); ++c) {
                if (tresc.Cwiczenia[c].Id == dzial.Pozycje[e]) {
                    stan.TytulyCwiczen.append(PoleTekst(7, tresc.Cwiczenia[c].Teksty));
                    stan.ListaCwiczen.append(c);
                    break;
                }
            }
        }
    }
    // The count is taken only now that the list is complete; the tabs made next depend on it as
    // well.
    if (stan.TrybTestu)
        stan.IleCwiczenWTescie = stan.IleCwiczenWLekcji();
    przygotujNawigacje();
    lista.ZmierzWiersze();
}

TSecondForm::TSecondForm(QWidget *parent) : QWidget(parent)
{
    UstawEkranMenu(*this);
    img_tlo = new platform::Picture(this);
    img_tlo->setGeometry(0, 0, 800, 600);
    pb_cwiczenia = new platform::PaintBox(this);
    pb_cwiczenia->setGeometry(uklad_menu::listaCwiczen);
    lbl_stat = new QLabel(this);
    lbl_stat->setGeometry(uklad_menu::listaStat);
    QFont pogrubiona = platform::fontPt(QStringLiteral("Verdana"), 8);
    pogrubiona.setBold(true);
    lbl_stat->setFont(pogrubiona);
    lbl_stat->hide();
    btn_up = new TFCSImage1(this);
    btn_up->move(uklad_menu::listaGora);
    btn_up->setCursor(Qt::PointingHandCursor);
    btn_up->setTransparent(true);
    btn_dn = new TFCSImage1(this);
    btn_dn->move(uklad_menu::listaDol);
    btn_dn->setCursor(Qt::PointingHandCursor);
    btn_dn->setTransparent(true);
    btn_exit = PrzyciskMenu(this, uklad_menu::listaWyjscie, QStringLiteral("Wstecz"));
    btn_orl = ObszarKlikalny(this, uklad_menu::listaOPaperze, QStringLiteral("O tej części egzaminu"));
    lbl_korvansite = ObszarKlikalny(this, uklad_menu::listaKorvansite, QStringLiteral("Strona wydawcy"));
    // Entry i - 1 is the text colour of row i; black is the resting state.
    for (QColor &kolor : m_kolory)
        kolor = Qt::black;

    connect(pb_cwiczenia, &platform::PaintBox::OnPaint, this, &TSecondForm::pb_cwiczeniaPaint);
    connect(pb_cwiczenia, &platform::PaintBox::OnMouseMove, this,
            [this](Qt::MouseButtons, int x, int y) { pb_cwiczeniaMouseMove(x, y); });
    connect(pb_cwiczenia, &platform::PaintBox::OnClick, this, &TSecondForm::pb_cwiczeniaClick);
    pb_cwiczenia->setAccessibleName(QStringLiteral("Ćwiczenia"));
    // Lets eventFilter see the arrow keys before the paint box handles them.
    pb_cwiczenia->installEventFilter(this);
    btn_up->setAccessibleName(QStringLiteral("W górę"));
    btn_dn->setAccessibleName(QStringLiteral("W dół"));
    connect(btn_up, &TFCSImage1::OnClick, this, &TSecondForm::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TSecondForm::btn_dnClick);
    connect(btn_exit, &TTransparentButton::OnClick, this, &QWidget::close);
    WyjscieKlawiszemEscape(*this, *btn_exit);
    connect(btn_orl, &platform::Label::OnClick, this, &TSecondForm::btn_orlClick);
    connect(lbl_korvansite, &platform::Label::OnClick, this,
            [] { platform::otworzAdres(Adresy().Producent); });
}

bool TSecondForm::eventFilter(QObject *obiekt, QEvent *event)
{
    // From the keyboard the arrows point at the rows, as the mouse does (Enter or Space then
    // starts the row).
    if (obiekt == pb_cwiczenia && event->type() == QEvent::KeyPress && pb_cwiczenia->hasFocus()) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            WskazWiersz(Wskazany + (klawisz == Qt::Key_Up ? -1 : 1));
            // Consumes the key, so it does not go on to the paint box's own handling.
            return true;
        }
    }
    // The window is uncovered (the system shows what it kept of it), or a screen that lay over it
    // goes away: the done marks may have changed meanwhile.
    if ((obiekt == windowHandle() && event->type() == QEvent::Expose) ||
        (obiekt != windowHandle() && event->type() == QEvent::Hide))
        pb_cwiczenia->update();
    return QWidget::eventFilter(obiekt, event);
}

void TSecondForm::changeEvent(QEvent *event)
{
    // Coming back to this window may follow a finished exercise, so the done marks are drawn
    // again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        pb_cwiczenia->update();
    QWidget::changeEvent(event);
}

void TSecondForm::showEvent(QShowEvent *event)
{
    // Installing a filter again only moves it to the front.
    if (QWindow *okno = windowHandle())
        okno->installEventFilter(this);
    // Watching the exercise screens delivers their Hide events to eventFilter, which then redraws
    // the list.
    for (EkranCwiczenia *ekran : EkranyCwiczen())
        ekran->ekran().installEventFilter(this);
    pb_cwiczenia->update();
    // The icons and arrow pictures are loaded at the first show and kept for later ones.
    if (ico_cwicz.isNull()) {
        ico_cwicz = platform::withTransparentColor(
            platform::loadBitmap(SciezkaProgramu(pliki_menu::cwiczenie)));
        ico_cwicz_done = platform::withTransparentColor(
            platform::loadBitmap(SciezkaProgramu(pliki_menu::cwiczenieZrobione)));
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
    }
    UstawIkone(*btn_exit, uklad_menu::ikonaWstecz);
    QWidget::showEvent(event);
}

// Draws all rows from the launch state, including those scrolled out of view, which fall outside
// the paint box. The same pass rebuilds the accessible items and, if asked, the row measurements,
// so hit areas and arrows rest on what was really drawn.
void TSecondForm::pb_cwiczeniaPaint(QPainter &painter)
{
    const StanUruchamiania &stan = Uruchamianie();
    const QFont czcionka = platform::fontPt(QStringLiteral("Verdana"), 10);
    const QFontMetrics metryka(czcionka);
    painter.setFont(czcionka);
    painter.setBrush(Qt::NoBrush);
    if (m_zmierz)
        m_wiersze.clear();
    std::vector<platform::Dostepny::Element> elementy;
    int ostatnieY = 0;
    for (int i = 1; i <= stan.IleCwiczenWLekcji(); ++i) {
        // Rows are 20 pixels high and shift with scrolling: with PrzewinListe at 2, row 5 starts
        // at 20 * (5 - 1 - 2) = 40 and row 1 at -40.
        const int y = wysokoscWiersza * (i - 1 - PrzewinListe);
        const QImage &znacznik = CzyWykonane(stan.ListaCwiczen[i]) ? ico_cwicz_done : ico_cwicz;
        painter.drawImage(QPoint(0, y), znacznik);
        painter.setPen(m_kolory[i - 1]);
        const QString &tytul = stan.TytulyCwiczen[i];
        // drawText takes the baseline, so the ascent is added to keep the title's top at the row's
        // top.
        painter.drawText(QPoint(17, y + metryka.ascent()), tytul);
        // Scrolled-out rows are recorded too, which keeps index i - 1 tied to row i. The y stored
        // is the scrolled one, so each scroll step needs a new measurement.
        if (m_zmierz)
            m_wiersze.append({y, metryka.horizontalAdvance(tytul) + 35});
        const QRect wiersz(0, y, metryka.horizontalAdvance(tytul) + 35, wysokoscWiersza);
        // Only rows that start inside the visible part are reported to assistive tools.
        if (y >= 0 && y < pb_cwiczenia->height())
            elementy.push_back({wiersz,
                                CzyWykonane(stan.ListaCwiczen[i])
                                    ? tytul + QStringLiteral(" (wykonane)")
                                    : tytul,
                                QAccessible::ListItem});
        if (i == Wskazany && pb_cwiczenia->hasFocus())
            platform::RysujZnakFokusu(painter, wiersz);
        ostatnieY = y;
    }
    pb_cwiczenia->UstawElementy(std::move(elementy));
    if (!m_zmierz)
        return;
    m_zmierz = false;
    // In a 320-pixel list 17 exercises end at 340, so the limit becomes 1 and the down arrow
    // appears; 16 end exactly at 320 and need none. Once scrolled to the end, the last row fits,
    // so the arrow is hidden and the limit stays as it was.
    if (stan.IleCwiczenWLekcji() > 0 && ostatnieY + wysokoscWiersza > pb_cwiczenia->height()) {
        MaxPrzewinListe = stan.IleCwiczenWLekcji() - widoczneWiersze;
        btn_dn->show();
    } else {
        btn_dn->hide();
    }
}

// Points at a row from the keyboard: keeps the number within the list, scrolls one step at a time
// until the row is visible, then shows its progress as the mouse would.
void TSecondForm::WskazWiersz(int wiersz)
{
    const StanUruchamiania &stan = Uruchamianie();
    const int ile = stan.IleCwiczenWLekcji();
    if (ile == 0)
        return;
    // With nothing pointed at (0), Down gives 1 and Up gives -1, which is raised to 1, so either
    // key starts at the first row.
    Wskazany = std::clamp(wiersz, 1, ile);
    while (Wskazany - 1 < PrzewinListe)
        btn_upClick();
    // Row 17 with no scrolling gives 16 >= 16 and takes one step down. The second condition ends
    // the loop at the limit, where btn_dnClick no longer moves the list.
    while (Wskazany - 1 >= PrzewinListe + widoczneWiersze && PrzewinListe < MaxPrzewinListe)
        btn_dnClick();
    lbl_stat->setText(OpisPostepu(stan.ListaCwiczen[Wskazany]));
    lbl_stat->show();
    pb_cwiczenia->update();
}

void TSecondForm::pb_cwiczeniaMouseMove(int x, int y)
{
    lbl_stat->clear();
    // Off the rows nothing is pointed at, so a click there launches nothing.
    Wskazany = 0;
    // Uses the places stored by the last measuring paint. They cover the list from its first row,
    // so the index plus one is the row number whatever the scrolling.
    for (qsizetype i = 0; i < m_wiersze.size(); ++i) {
        const Wiersz &w = m_wiersze[i];
        if (0 <= x && x <= w.szerokosc && w.y <= y && y <= w.y + wysokoscWiersza) {
            Wskazany = int(i) + 1;
            break;
        }
    }
    if (Wskazany == 0) {
        pb_cwiczenia->setCursor(Qt::ArrowCursor);
        return;
    }
    pb_cwiczenia->setCursor(Qt::PointingHandCursor);
    lbl_stat->setText(OpisPostepu(Uruchamianie().ListaCwiczen[Wskazany]));
    lbl_stat->show();
}

void TSecondForm::pb_cwiczeniaClick()
{
    StanUruchamiania &stan = Uruchamianie();
    // Wskazany is 0 when nothing is pointed at, and the lists and m_kolory must not be indexed
    // with it.
    if (Wskazany < 1 || Wskazany > stan.IleCwiczenWLekcji())
        return;
    // A row whose type has no screen changes nothing.
    if (!MaEkran(stan.ListaCwiczen[Wskazany])) {
        ZglosBrakEkranu();
        return;
    }
    // The strips are set to the chosen row before the launch, so the exercise screen opens with
    // the right tab current.
    for (EkranCwiczenia *ekran : EkranyCwiczen())
        ekran->naviPanel1().UstawAktualna(Wskazany);
    for (QColor &kolor : m_kolory)
        kolor = Qt::black;
    m_kolory[Wskazany - 1] = QColor(128, 128, 128);
    // repaint draws at once, while update would wait for the event loop; the chosen row is
    // therefore grey before the launch begins.
    pb_cwiczenia->repaint();
    stan.AktualnyEkran = nullptr;
    UruchomCwiczenie(stan.ListaCwiczen[Wskazany]);
    // When the launch call returns, the grey is taken back.
    for (QColor &kolor : m_kolory)
        kolor = Qt::black;
    pb_cwiczenia->update();
}

void TSecondForm::btn_upClick()
{
    if (PrzewinListe > 0)
        --PrzewinListe;
    // The up arrow disappears at the top. A step up always leaves something below, so the down
    // arrow is shown.
    btn_up->setVisible(PrzewinListe > 0);
    btn_dn->show();
    ZmierzWiersze();
    pb_cwiczenia->update();
}

void TSecondForm::btn_dnClick()
{
    if (PrzewinListe < MaxPrzewinListe)
        ++PrzewinListe;
    // Mirrors btn_upClick: the down arrow disappears when the limit from the last measurement is
    // reached.
    btn_dn->setVisible(PrzewinListe < MaxPrzewinListe);
    btn_up->show();
    ZmierzWiersze();
    pb_cwiczenia->update();
}

void TSecondForm::btn_orlClick()
{
    // Only the papers have a page of their own; the mock tests are not listed here.
    const int dzial = Uruchamianie().AktualnyDzial;
    // Sections 1 to 5 are the "orl" papers and 11 to 15 the "umb" ones, after the shift made in
    // ZbudujListe. The level is thus read from the section number, and other sections open
    // nothing.
    const bool orl = dzial >= 1 && dzial <= 5;
    if (!orl && !(dzial >= 11 && dzial <= 15))
        return;
    const QString poziom = orl ? QStringLiteral("orl") : QStringLiteral("umb");
    PokazOProgramie(QString(u"Gfx\\tla\\about_" + poziom + u'_' + SlowoCzesci(dzial) + u".bmp"),
                    QString(u"htm\\" + poziom + SlowoCzesci(dzial) + u".html"));
}

void TSecondForm::closeEvent(QCloseEvent *event)
{
    // Releases the background on closing; showEvent does not load it again, so it has to be set
    // anew for the next show.
    img_tlo->clear();
    QWidget::closeEvent(event);
}
