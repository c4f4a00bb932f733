/*
 * Draws a strip of numbered tabs with arrows and a counter, and turns presses into a new
 * selection. Uklad works out every position from the current state, and painting, presses and the
 * mouse cursor all go by it, so what is drawn and what reacts follow the same rules. A press first
 * saves the selection and the scroll, then changes them, and a new choice is announced by
 * Wybrano_Zakladke; the receiver can take it back with CofnijWybor. Sizes come from the loaded
 * pictures.
 */
#include "course/widgets/navipanel.h"

#include "course/widgets/navipanel_pliki.h"

#include "common/platform/bitmaps.h"
#include "common/platform/fonts.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

const QColor KolorLicznika(102, 102, 102);
const QColor KolorWylaczonej(180, 180, 180);
const QColor KolorWybranej(153, 153, 153);
const QColor KolorZakladki(0, 0, 0);

QFont czcionkaLicznika()
{
    return platform::fontPt(QStringLiteral("Arial"), 8);
}
QFont czcionkaEtykiet()
{
    return platform::fontPt(QStringLiteral("Arial"), 6);
}

// Text placed by its top-left corner, as the screens measure it.
void piszOdGory(QPainter &painter, QPoint lewyGorny, const QString &tekst)
{
    // drawText takes the baseline, so the ascent is added: a top at 17 with an ascent of 9 draws
    // at 26.
    painter.drawText(QPoint(lewyGorny.x(), lewyGorny.y() + painter.fontMetrics().ascent()), tekst);
}

}  // namespace

TnaviPanel::TnaviPanel(QWidget *parent) : Control(parent) {}

void TnaviPanel::ustawRysunek(Rysunek ktory, const QImage &bitmap)
{
    // Two forms are kept: obraz, a deep copy that Uklad measures, and a pixmap that paintEvent
    // draws.
    m_rysunki[ktory].obraz = bitmap.copy();
    m_rysunki[ktory].doRysowania = platform::transparentPixmap(bitmap);
    update();
}

void TnaviPanel::setKolorTla(const QColor &kolor)
{
    m_kolorTla = kolor;
    update();
}

void TnaviPanel::SetNazwaCwiczenia(const QString &tekst)
{
    m_nazwaCwiczenia = tekst;
    update();
}

void TnaviPanel::setZaklad_x(int x)
{
    m_zakladX = x;
    update();
}

void TnaviPanel::setZaklad_y(int y)
{
    m_zakladY = y;
    update();
}

void TnaviPanel::setIle_zakl_wysw(int ile)
{
    m_ileWyswietlanych = ile;
    update();
}

void TnaviPanel::setPrzesuniecie(int przesuniecie)
{
    m_przesuniecie = przesuniecie;
    update();
}

void TnaviPanel::KasujZakladki()
{
    // Only the tabs go; the selection and the scroll keep their values until they are set again.
    m_zakladki.clear();
    update();
}

void TnaviPanel::DodajZakladke(bool aktywna)
{
    TZakladki zakladka;
    // The count is taken before the append, so the first tab is labelled 1.
    zakladka.Nazwa = QString::number(m_zakladki.size() + 1);
    zakladka.Aktywna = aktywna;
    m_zakladki.append(zakladka);
    update();
}

void TnaviPanel::UstawAktualna(int n)
{
    // Tabs have to be added before one of them can be selected.
    if (n < 1 || n > IleZakladek())
        return;
    m_aktualna = n;
    // The tabs in view are m_przesuniecie + 1 to m_przesuniecie + m_ileWyswietlanych. With 4 shown
    // and no scroll, selecting 6 sets the scroll to 2 and shows 3 to 6.
    if (n > m_przesuniecie + m_ileWyswietlanych)
        m_przesuniecie = n - m_ileWyswietlanych;
    // The other side: with a scroll of 3, selecting 2 sets it to 1, which makes tab 2 the first in
    // view.
    if (n <= m_przesuniecie)
        m_przesuniecie = n - 1;
    update();
}

QString TnaviPanel::NapisLicznika() const
{
    return QStringLiteral("exercise ") + QString::number(m_aktualna) + QStringLiteral(" / ") +
           QString::number(IleZakladek());
}

TUkladNawigacji TnaviPanel::Uklad() const
{
    TUkladNawigacji uklad;
    const int a = m_zakladY + 4;
    const int ile = IleZakladek();
    // Sizes in the screen's coordinates, whatever the pictures' resolution.
    const auto rozmiar = [this](Rysunek ktory) {
        return platform::logicalSize(m_rysunki[ktory].obraz);
    };
    const QSize poprzedCwicz = rozmiar(PoprzedCwicz);
    if (ile > 0) {
        // From the second exercise on there is one to go back to. Otherwise the rectangle stays
        // empty, and since an empty QRect contains no point, the press code needs no check of its
        // own.
        if (m_aktualna >= 2)
            uklad.PoprzednieCwiczenie = QRect(QPoint(m_zakladX, a), poprzedCwicz);
        // The arrow's width counts even when the arrow is absent, so the counter does not jump
        // sideways.
        uklad.Napis = QPoint(m_zakladX + poprzedCwicz.width() + 10, m_zakladY + 7);
        if (m_aktualna < ile)
            uklad.NastepneCwiczenie =
                QRect(QPoint(m_zakladX + poprzedCwicz.width() + 95, a), rozmiar(NastCwicz));
    }

    int x = m_zakladX + 130;
    if (m_przesuniecie >= 1)
        uklad.PrzewinLewo = QRect(QPoint(x, a), rozmiar(Poprzed));
    // Room for the left arrow is kept even while it is hidden, so the tabs stay put when scrolling
    // begins.
    x += rozmiar(Poprzed).width() + 5;

    // All tabs are spaced by the normal picture, whichever picture is drawn.
    const QSize zakladka = rozmiar(Normalna);
    // Must be the font paintEvent draws the labels with, or they would sit off centre.
    const QFontMetrics etykiety(czcionkaEtykiet());
    for (int i = 1; i <= ile; ++i) {
        if (i <= m_przesuniecie || i > m_przesuniecie + m_ileWyswietlanych)
            continue;
        const TZakladki &z = m_zakladki[i - 1];
        TUkladNawigacji::Zakladka pole;
        pole.Numer = i;
        pole.Pozycja = QPoint(x, m_zakladY);
        pole.Rysunek = QPoint(x, z.Aktywna ? a : m_zakladY + 2);
        // One pixel is added to the right and below. A tab 20 wide at x = 100 takes presses from
        // 100 to 120, and the next starts at 123, so the fields do not overlap.
        pole.Pole = QRect(pole.Pozycja, zakladka + QSize(1, 1));
        // Centres the label: 6 wide on a tab 20 wide, it starts at x + 8.
        pole.Etykieta = QPoint(x + (zakladka.width() - etykiety.horizontalAdvance(z.Nazwa)) / 2 + 1,
                               m_zakladY + 9);
        uklad.Zakladki.append(pole);
        x += zakladka.width() + 3;
    }

    // Shown while tabs remain on the right: of 7 tabs with 4 in view, a scroll of 2 shows the
    // arrow and 3 hides it.
    if (ile > 0 && m_przesuniecie + m_ileWyswietlanych < ile)
        uklad.PrzewinPrawo = QRect(QPoint(x + 3, a), rozmiar(Nast));
    return uklad;
}

void TnaviPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), m_kolorTla);

    m_ostatnie = Uklad();
    // Tabs scrolled out of view keep their old X and Y, so the flag has to be cleared before each
    // drawing.
    for (TZakladki &z : m_zakladki)
        z.Narysowana = false;

    auto rysuj = [&](Rysunek ktory, const QRect &gdzie) {
        if (!gdzie.isEmpty())
            painter.drawPixmap(gdzie.topLeft(), m_rysunki[ktory].doRysowania);
    };
    rysuj(PoprzedCwicz, m_ostatnie.PoprzednieCwiczenie);
    rysuj(NastCwicz, m_ostatnie.NastepneCwiczenie);
    rysuj(Poprzed, m_ostatnie.PrzewinLewo);
    rysuj(Nast, m_ostatnie.PrzewinPrawo);

    if (!m_zakladki.isEmpty()) {
        painter.setFont(czcionkaLicznika());
        painter.setPen(KolorLicznika);
        piszOdGory(painter, m_ostatnie.Napis, NapisLicznika());
    }

    painter.setFont(czcionkaEtykiet());
    for (const TUkladNawigacji::Zakladka &pole : m_ostatnie.Zakladki) {
        TZakladki &z = m_zakladki[pole.Numer - 1];
        Rysunek rysunek = Normalna;
        QColor kolor = KolorZakladki;
        // Tested before the selection, so a disabled tab looks disabled even when it is the
        // current one.
        if (!z.Aktywna) {
            rysunek = Wylaczona;
            kolor = KolorWylaczonej;
        } else if (pole.Numer == m_aktualna) {
            rysunek = Wybrana;
            kolor = KolorWybranej;
        }
        painter.drawPixmap(pole.Rysunek, m_rysunki[rysunek].doRysowania);
        painter.setPen(kolor);
        piszOdGory(painter, pole.Etykieta, z.Nazwa);
        z.X = pole.Pozycja.x();
        z.Y = pole.Pozycja.y();
        z.Narysowana = true;
    }
}

void TnaviPanel::MouseDown(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton)
        nacisnieto(QPoint(x, y));
    // nacisnieto asks for no repaint itself; this one serves all its branches.
    update();
    Control::MouseDown(button, x, y);
}

void TnaviPanel::CofnijWybor()
{
    // Restores what the latest left press saved, so it has to be called before another press
    // overwrites it.
    m_aktualna = m_aktualnaPrzedWyborem;
    m_przesuniecie = m_przesunieciePrzedWyborem;
    update();
}

void TnaviPanel::nacisnieto(QPoint p)
{
    // Saved on every left press, even one that hits nothing, and before the signal, whose receiver
    // may call CofnijWybor while it is still being delivered.
    m_aktualnaPrzedWyborem = m_aktualna;
    m_przesunieciePrzedWyborem = m_przesuniecie;
    const TUkladNawigacji uklad = Uklad();
    for (const TUkladNawigacji::Zakladka &pole : uklad.Zakladki) {
        if (!pole.Pole.contains(p))
            continue;
        // A press on the tab already selected is swallowed without a signal.
        if (pole.Numer != m_aktualna) {
            if (m_zakladki[pole.Numer - 1].Aktywna)
                m_aktualna = pole.Numer;
            Q_EMIT Wybrano_Zakladke(this);
        }
        return;
    }

    const int ile = IleZakladek();
    // The scroll arrows move the view by one tab, leave the selection alone and send no signal, so
    // the selected tab can end up out of view.
    if (uklad.PrzewinLewo.contains(p)) {
        if (m_przesuniecie > 0)
            --m_przesuniecie;
    } else if (uklad.PrzewinPrawo.contains(p)) {
        if (m_przesuniecie < ile - m_ileWyswietlanych)
            ++m_przesuniecie;
    } else if (uklad.PoprzednieCwiczenie.contains(p)) {
        if (m_aktualna > 1) {
            --m_aktualna;
            // The selection went past the left edge: with tabs 3 to 6 in view, going from 3 to 2
            // sets the scroll to 1 and shows 2 to 5.
            if (m_przesuniecie >= m_aktualna)
                m_przesuniecie = m_aktualna - 1;
            // Needed when going back too, since the view may have been scrolled away: with 1 to 4
            // in view, going from 7 to 6 sets the scroll to 2. At equality the scroll gets the
            // value it already has.
            if (m_aktualna >= m_przesuniecie + m_ileWyswietlanych)
                m_przesuniecie = m_aktualna - m_ileWyswietlanych;
            Q_EMIT Wybrano_Zakladke(this);
        }
    } else if (uklad.NastepneCwiczenie.contains(p)) {
        if (m_aktualna < ile) {
            ++m_aktualna;
            // With 1 to 4 in view, going from 4 to 5 sets the scroll to 1 and shows 2 to 5.
            if (m_aktualna >= m_przesuniecie + m_ileWyswietlanych)
                m_przesuniecie = m_aktualna - m_ileWyswietlanych;
            if (m_przesuniecie >= m_aktualna)
                m_przesuniecie = m_aktualna - 1;
            Q_EMIT Wybrano_Zakladke(this);
        }
    }
}

bool TnaviPanel::nadCzymsKlikalnym(QPoint p) const
{
    // Goes by position alone, so the hand cursor also appears over disabled tabs and the selected
    // one.
    const TUkladNawigacji uklad = Uklad();
    for (const TUkladNawigacji::Zakladka &pole : uklad.Zakladki) {
        if (pole.Pole.contains(p))
            return true;
    }
    return uklad.PoprzednieCwiczenie.contains(p) || uklad.NastepneCwiczenie.contains(p) ||
           uklad.PrzewinLewo.contains(p) || uklad.PrzewinPrawo.contains(p);
}

void TnaviPanel::MouseMove(Qt::MouseButtons buttons, int x, int y)
{
    setCursor(nadCzymsKlikalnym(QPoint(x, y)) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Control::MouseMove(buttons, x, y);
}

void ZaladujRysunkiNawigacji(TnaviPanel &panel, const QString &katalogProgramu)
{
    struct Plik {
        const char *nazwa;
        void (TnaviPanel::*ustaw)(const QImage &);
    };
    // Pairs each file with the setter that takes its picture; one that fails to load does not stop
    // the rest.
    const Plik pliki[] = {
        {navipanel_pliki::Zakladka, &TnaviPanel::setRys_Zakladka_normal},
        {navipanel_pliki::ZakladkaNieaktywna, &TnaviPanel::setRys_Zakladka_disabled},
        {navipanel_pliki::ZakladkaWybrana, &TnaviPanel::setRys_Zakladka_click},
        {navipanel_pliki::PrzewinPrawo, &TnaviPanel::setRys_Zakladka_nast},
        {navipanel_pliki::PrzewinLewo, &TnaviPanel::setRys_Zakladka_poprzed},
        {navipanel_pliki::CwiczenieNastepne, &TnaviPanel::setRys_Zakladka_nast_cwicz},
        {navipanel_pliki::CwiczeniePoprzednie, &TnaviPanel::setRys_Zakladka_poprzed_cwicz},
    };
    for (const Plik &plik : pliki) {
        const QString sciezka =
            platform::resolvePath(katalogProgramu, QString::fromLatin1(plik.nazwa));
        const QImage obraz = platform::loadBitmap(sciezka);
        if (obraz.isNull())
            platform::Komunikat(QStringLiteral("Nie moge otworzyc pliku : \"") + sciezka +
                                QStringLiteral("\""));
        else
            (panel.*plik.ustaw)(obraz);
    }
}
