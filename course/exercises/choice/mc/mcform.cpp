/*
 * Shows multiple-choice questions in a scrolling panel, takes answers by mouse or keyboard and
 * marks them. ZbudujCwiczenie loads the questions and resets the state; painting lays them out and
 * stores the boxes of options, stems and loudspeakers, which the mouse and key handlers then
 * search, so they depend on the last painting. Clicks and keys meet in WybierzOpcje, whose marks
 * Sprawdz reads and scores. Przeliczanie makes the next painting drop the marks and measure the
 * scroll range. After the check Sprawdzone blocks choosing, while the arrow keys can still move
 * and scroll.
 */
#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/mc/opis.h"
#include "course/exercises/frame/klawisze_wyboru.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/fcsimage1.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The question panel when the exercise gives no bounds of its own.
constexpr int domyslnaLewa = 20, domyslnaGora = 100, domyslnaSzerokosc = 337,
              domyslnaWysokosc = 437;

QFont czcionkaPytan()
{
    return platform::fontPt(QStringLiteral("Verdana"), 8);
}

}  // namespace

const WartosciRamki &TC_MC_Form::Ramka()
{
    return OpisSilnika_mc().ramka();
}

TC_MC_Form::TC_MC_Form(QWidget *parent) : TRamkaCwiczenia(Ramka(), parent)
{
    pb_tresc = new platform::PaintBox(this);
    pb_tresc->setObjectName(QStringLiteral("pb_tresc"));
    pb_tresc->setGeometry(domyslnaLewa, domyslnaGora, domyslnaSzerokosc, domyslnaWysokosc);
    // Both arrows start hidden; a painting with Przeliczanie set shows the lower one when the
    // questions overflow the panel.
    for (TFCSImage1 **strzalka : {&btn_up, &btn_dn}) {
        *strzalka = new TFCSImage1(this);
        (*strzalka)->setAutoSize(true);
        (*strzalka)->setTransparent(true);
        (*strzalka)->setCursor(Qt::PointingHandCursor);
        (*strzalka)->hide();
    }
    btn_up->setObjectName(QStringLiteral("btn_up"));
    btn_dn->setObjectName(QStringLiteral("btn_dn"));
    btn_up->setAccessibleName(QStringLiteral("Pytania w górę"));
    btn_dn->setAccessibleName(QStringLiteral("Pytania w dół"));
    // The keys reach the questions: Tab comes to the panel, the arrows and digits choose.
    pb_tresc->setAccessibleName(QStringLiteral("Pytania"));
    // With TabFocus a mouse click chooses an option without pulling the keyboard focus into the
    // panel.
    pb_tresc->setFocusPolicy(Qt::TabFocus);
    pb_tresc->installEventFilter(this);
    connect(pb_tresc, &platform::PaintBox::OnPaint, this, &TC_MC_Form::pb_trescPaint);
    connect(pb_tresc, &platform::PaintBox::OnMouseMove, this, &TC_MC_Form::pb_trescMouseMove);
    connect(pb_tresc, &platform::PaintBox::OnMouseDown, this, &TC_MC_Form::pb_trescMouseDown);
    connect(btn_up, &TFCSImage1::OnClick, this, &TC_MC_Form::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TC_MC_Form::btn_dnClick);
}

void TC_MC_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    // The same form builds one exercise after another, so the pictures are loaded only while they
    // are missing.
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
    }
    // Numbers 2 to 5 of the record are the panel's left, top, width and height.
    const int lewa = LiczbaLubDomyslna(2, rekord.Liczby, domyslnaLewa);
    const int gora = LiczbaLubDomyslna(3, rekord.Liczby, domyslnaGora);
    const int szerokosc = LiczbaLubDomyslna(4, rekord.Liczby, domyslnaSzerokosc);
    const int wysokosc = LiczbaLubDomyslna(5, rekord.Liczby, domyslnaWysokosc);
    pb_tresc->setGeometry(lewa, gora, szerokosc, wysokosc);
    // With the default bounds both arrows stand at x = 20 + 337 + 10 = 367, the upper at y = 100
    // and the lower at y = 100 + 437 - 20 = 517.
    btn_up->move(lewa + szerokosc + 10, gora);
    btn_dn->move(lewa + szerokosc + 10, gora + wysokosc - 20);

    Pytania = PytaniaMC(IdElementow, Tresc().MCRozum);
    // Emptied boxes contain no point, so a click that comes before the new exercise is painted
    // hits nothing left from the old one.
    Pola = {};
    HotSpoty.clear();
    PolaTresci.clear();
    Wskazana = {-1, -1};
    Przewin = 0;
    MaxPrzewin = 0;
    btn_up->hide();
    btn_dn->hide();
    Przeliczanie = true;
    pb_tresc->setCursor(Qt::ArrowCursor);
    pb_tresc->update();
}

// Draws the questions, refreshes the stored boxes and informs the screen reader from one layout,
// so that what is seen, clicked and read out agrees.
void TC_MC_Form::pb_trescPaint(QPainter &painter)
{
    const QPixmap &glosnik = Otoczenie().Glosnik();
    const QFont czcionka = czcionkaPytan();
    const UkladPytanMC uklad =
        UlozPytaniaMC(Pytania, czcionka, pb_tresc->width(), Przewin, glosnik.size());

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    // Word positions are the tops of rows while drawText expects a baseline. Bold words use the
    // plain font's ascent too, which keeps a mixed row on one baseline.
    const int ascent = QFontMetrics(czcionka).ascent();
    for (const UkladPytanMC::Slowo &slowo : uklad.slowa) {
        painter.setFont(slowo.pogrubione ? pogrubiona : czcionka);
        painter.drawText(slowo.pozycja + QPoint(0, ascent), slowo.tekst);
    }
    for (const UkladPytanMC::Znak &znak : uklad.znaki) {
        PoleOpcji &opcja = Pola[size_t(znak.pytanie)][size_t(znak.opcja)];
        // The learner's marks go here and not in Sprawdz; by then the score is taken and a wrong
        // choice lives on in Bledna.
        if (Przeliczanie)
            opcja.Zaznaczona = false;
        bool zaznaczony = opcja.Zaznaczona;
        // After the check the checked picture shows the correct option instead of the learner's.
        // If option 1 is correct and 2 was chosen, 1 is drawn checked and 2 gets tmp_wykrzykniczek
        // at the panel's left edge.
        if (Sprawdzone) {
            if (opcja.Bledna)
                painter.drawPixmap(0, znak.y - 2, tmp_wykrzykniczek);
            zaznaczony = Pytania[size_t(znak.pytanie)].Poprawna == znak.opcja;
        }
        painter.drawPixmap(ZnakOpcjiMC, znak.y - 2, zaznaczony ? img_checked : img_normal);
    }
    for (const UkladPytanMC::Spot &spot : uklad.spoty)
        painter.drawPixmap(spot.pole.topLeft(), glosnik);

    // Has to precede the focus mark and the screen reader's elements, which take their boxes from
    // Pola. Only the boxes are replaced; the marks stay.
    for (size_t p = 0; p < uklad.pola.size(); ++p)
        for (size_t o = 0; o < uklad.pola[p].size(); ++o)
            Pola[p][o].pole = uklad.pola[p][o];
    HotSpoty = uklad.spoty;
    // The loudspeakers the panel shows are the keyboard's buttons too.
    QList<QRect> spoty;
    for (const UkladPytanMC::Spot &spot : uklad.spoty)
        spoty << spot.pole;
    // A loudspeaker worked from the keyboard goes through the mouse handler, so it too is silent
    // after the check.
    PolaGlosnikowPytan.Ustaw(pb_tresc, spoty,
                             [this](QPoint p) { pb_trescMouseDown(Qt::LeftButton, p.x(), p.y()); });
    PolaTresci = uklad.tresci;
    if (pb_tresc->hasFocus() && Wskazana.first >= 0)
        platform::RysujZnakFokusu(
            painter, Pola[size_t(Wskazana.first)][size_t(Wskazana.second)].pole);

    // What the panel shows, to the screen reader: each stem, and each option with its mark.
    std::vector<platform::Dostepny::Element> elementy;
    // The order is a stem, then its options, question after question. wskaz counts its element
    // index by this order, so the two must change together.
    for (size_t p = 0; p < Pytania.size() && p < uklad.pola.size(); ++p) {
        elementy.push_back({uklad.tresci[p], TekstWpisuMC(Pytania[p].Tresc)});
        for (size_t o = 0; o < uklad.pola[p].size(); ++o) {
            const PoleOpcji &opcja = Pola[p][o];
            platform::Dostepny::Element e{opcja.pole, TekstWpisuMC(Pytania[p].Opcje[int(o)]),
                                          QAccessible::RadioButton};
            e.zaznaczalny = true;
            e.zaznaczony = Sprawdzone ? Pytania[p].Poprawna == int(o) : opcja.Zaznaczona;
            if (Sprawdzone && opcja.Bledna)
                e.tekst += QStringLiteral(" (błąd)");
            e.wskazany = Wskazana == std::pair{int(p), int(o)};
            elementy.push_back(std::move(e));
        }
    }
    pb_tresc->UstawElementy(std::move(elementy));

    // The end of the text is measured unscrolled, because both places that set Przeliczanie also
    // set Przewin to 0. A scrolled painting must not redo this, or the range would shrink.
    if (Przeliczanie) {
        MaxPrzewin = MaksPrzewinieciaMC(uklad.koncoweY, pb_tresc->height());
        btn_dn->setVisible(MaxPrzewin > 0);
        Przeliczanie = false;
    }
}

std::optional<std::pair<int, int>> TC_MC_Form::OpcjaW(QPoint p) const
{
    // PytaniaMC limits questions and options to the dimensions of Pola, which keeps these indexes
    // within the array.
    for (int q = 0; q < int(Pytania.size()); ++q)
        for (int o = 0; o < int(Pytania[size_t(q)].Opcje.size()); ++o)
            if (Pola[size_t(q)][size_t(o)].pole.contains(p))
                return std::pair{q, o};
    return std::nullopt;
}

const UkladPytanMC::Spot *TC_MC_Form::SpotW(QPoint p) const
{
    for (const UkladPytanMC::Spot &spot : HotSpoty)
        if (spot.pole.contains(p))
            return &spot;
    return nullptr;
}

void TC_MC_Form::pb_trescMouseMove(Qt::MouseButtons, int x, int y)
{
    // Leaves the arrow cursor that Sprawdz has set.
    if (Sprawdzone)
        return;
    const bool klikalne = OpcjaW({x, y}) || SpotW({x, y});
    pb_tresc->setCursor(klikalne ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TC_MC_Form::pb_trescMouseDown(Qt::MouseButton, int x, int y)
{
    if (Sprawdzone)
        return;
    if (const auto opcja = OpcjaW({x, y})) {
        WybierzOpcje(opcja->first, opcja->second);
        return;
    }
    if (const UkladPytanMC::Spot *spot = SpotW({x, y}))
        GrajSpot(spot->nazwa);
}

// Clears the question's other marks first, so at most one option stays chosen; choosing the marked
// one again leaves it marked. Calls after the check or out of range do nothing.
void TC_MC_Form::WybierzOpcje(int pytanie, int opcja)
{
    if (Sprawdzone || pytanie < 0 || pytanie >= int(Pytania.size()) || opcja < 0 ||
        opcja >= int(Pytania[size_t(pytanie)].Opcje.size()))
        return;
    for (PoleOpcji &pole : Pola[size_t(pytanie)])
        pole.Zaznaczona = false;
    Pola[size_t(pytanie)][size_t(opcja)].Zaznaczona = true;
    pb_tresc->update();
}

bool TC_MC_Form::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == pb_tresc) {
        // The first arrival points at the first option; a later one keeps the place the learner
        // left.
        if (zdarzenie->type() == QEvent::FocusIn && Wskazana.first < 0 && !Pytania.empty())
            wskaz(0, 0);
        if (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut)
            pb_tresc->update();
        // Returning true ends the key's journey; keys the questions don't use go on to the frame.
        if (zdarzenie->type() == QEvent::KeyPress && pb_tresc->hasFocus() &&
            klawiszPytan(*static_cast<QKeyEvent *>(zdarzenie)))
            return true;
    }
    return TRamkaCwiczenia::eventFilter(obiekt, zdarzenie);
}

bool TC_MC_Form::klawiszPytan(const QKeyEvent &klawisz)
{
    // The options of all questions in a row, as the panel lists them.
    std::vector<std::pair<int, int>> opcje;
    for (int q = 0; q < int(Pytania.size()); ++q)
        for (int o = 0; o < int(Pytania[size_t(q)].Opcje.size()); ++o)
            opcje.emplace_back(q, o);
    if (opcje.empty())
        return false;
    // If Wskazana matches no option, the keys work from the first one.
    const auto teraz = std::find(opcje.begin(), opcje.end(), Wskazana);
    const int miejsce = teraz == opcje.end() ? 0 : int(teraz - opcje.begin());
    if (const int krok = klawisze_wyboru::Krok(klawisz, true)) {
        // The step stops at both ends without wrapping, and may cross into a neighbouring
        // question.
        const auto [q, o] = opcje[size_t(std::clamp(miejsce + krok, 0, int(opcje.size()) - 1))];
        wskaz(q, o);
        return true;
    }
    const int pytanie = opcje[size_t(miejsce)].first;
    if (const std::optional<int> n = klawisze_wyboru::NumerOpcji(klawisz)) {
        // A digit beyond the question's options is swallowed, so it does not reach the frame as
        // some other command.
        if (*n >= int(Pytania[size_t(pytanie)].Opcje.size()) || Sprawdzone)
            return true;
        WybierzOpcje(pytanie, *n);
        // Moving on lets digits answer question after question: 2 pressed in the first question
        // marks its second option and points at the next question's first. The last question, or
        // one followed by a question without options, keeps the pointer.
        if (pytanie + 1 < int(Pytania.size()) && !Pytania[size_t(pytanie) + 1].Opcje.isEmpty())
            wskaz(pytanie + 1, 0);
        else
            wskaz(pytanie, *n);
        return true;
    }
    const int k = klawisz.key();
    // The keypad's Enter carries KeypadModifier, so that one is disregarded. A held key is
    // swallowed but chooses just once.
    if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) &&
        (klawisz.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!klawisz.isAutoRepeat())
            WybierzOpcje(opcje[size_t(miejsce)].first, opcje[size_t(miejsce)].second);
        return true;
    }
    return false;
}

void TC_MC_Form::wskaz(int pytanie, int opcja)
{
    Wskazana = {pytanie, opcja};
    // The boxes are those of the last painting; a scroll step moves them a line. The first
    // option brings its question's stem into sight with it, and the line above the stem.
    QRect pole = Pola[size_t(pytanie)][size_t(opcja)].pole;
    if (opcja == 0 && size_t(pytanie) < PolaTresci.size())
        pole.setTop(PolaTresci[size_t(pytanie)].top() - WierszPytanMC);
    // Both counts round up to whole lines. If a line were 10 pixels, a top at -25 would need (25 +
    // 9) / 10 = 3 steps; a bottom equal to the panel's height is one pixel too low and needs 1.
    const int wyzej = pole.top() < 0 ? (-pole.top() + WierszPytanMC - 1) / WierszPytanMC : 0;
    const int nizej = pole.bottom() >= pb_tresc->height()
                          ? (pole.bottom() - pb_tresc->height() + WierszPytanMC) / WierszPytanMC
                          : 0;
    const int przed = Przewin;
    for (int k = 0; k < wyzej && Przewin > 0; ++k)
        btn_upClick();
    for (int k = 0; k < nizej && Przewin < MaxPrzewin; ++k)
        btn_dnClick();
    // The boxes of the next key are those of the scrolled panel.
    if (Przewin != przed)
        pb_tresc->repaint();
    else
        pb_tresc->update();
    // Each earlier question takes one element for its stem and one per option. With four options
    // in the first question, the second's first option is 4 + 1 + 1 + 0 = 6, counted from 0.
    int indeks = 0;
    for (int q = 0; q < pytanie; ++q)
        indeks += 1 + int(Pytania[size_t(q)].Opcje.size());
    platform::OglosWskazanyElement(pb_tresc, indeks + 1 + opcja);
}

void TC_MC_Form::btn_upClick()
{
    PrzewinWGore(Przewin, *pb_tresc, *btn_up, *btn_dn);
}

void TC_MC_Form::btn_dnClick()
{
    PrzewinWDol(Przewin, MaxPrzewin, *pb_tresc, *btn_up, *btn_dn);
}

TRamkaCwiczenia::Ocena TC_MC_Form::Sprawdz()
{
    // An unanswered question stays at -1. The marks must be read before the repaint requested
    // below, which clears them.
    std::vector<int> wybory(Pytania.size(), -1);
    for (size_t q = 0; q < Pytania.size(); ++q)
        for (size_t o = 0; o < Pola[q].size(); ++o)
            if (Pola[q][o].Zaznaczona)
                wybory[q] = int(o);
    const OcenaMC ocena = OcenMC(Pytania, wybory);
    for (size_t q = 0; q < ocena.Bledne.size(); ++q)
        if (const int bledna = ocena.Bledne[q]; bledna >= 0)
            Pola[q][size_t(bledna)].Bledna = true;

    // The result is shown from the top, and the upper arrow has nothing to scroll to there; the
    // next painting decides about the lower one.
    Przewin = 0;
    btn_up->hide();
    Przeliczanie = true;
    pb_tresc->setCursor(Qt::ArrowCursor);
    pb_tresc->update();
    return {ocena.Zdobyte, ocena.Mozliwe};
}

std::optional<int> TC_MC_Form::PunktyTestu(int dzial, int zakladka, int poprawne)
{
    return PunktyTestuMC(dzial, zakladka, poprawne);
}

EkranCwiczenia *UtworzEkranSilnika_mc()
{
    return new TC_MC_Form;
}
