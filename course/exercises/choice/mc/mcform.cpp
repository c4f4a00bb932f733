#include "course/exercises/choice/mc/mcform.h"
#include "course/exercises/choice/mc/opis.h"

#include "course/core/ekrany.h"
#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"
#include "course/widgets/uklad_menu.h"

#include "common/platform/bitmaps.h"
#include "common/platform/controls.h"
#include "common/platform/fonts.h"
#include "common/widgets/fcsimage1.h"

#include <QFontMetrics>
#include <QPainter>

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
    for (TFCSImage1 **strzalka : {&btn_up, &btn_dn}) {
        *strzalka = new TFCSImage1(this);
        (*strzalka)->setAutoSize(true);
        (*strzalka)->setTransparent(true);
        (*strzalka)->setCursor(Qt::PointingHandCursor);
        (*strzalka)->hide();
    }
    btn_up->setObjectName(QStringLiteral("btn_up"));
    btn_dn->setObjectName(QStringLiteral("btn_dn"));
    connect(pb_tresc, &platform::PaintBox::OnPaint, this, &TC_MC_Form::pb_trescPaint);
    connect(pb_tresc, &platform::PaintBox::OnMouseMove, this, &TC_MC_Form::pb_trescMouseMove);
    connect(pb_tresc, &platform::PaintBox::OnMouseDown, this, &TC_MC_Form::pb_trescMouseDown);
    connect(btn_up, &TFCSImage1::OnClick, this, &TC_MC_Form::btn_upClick);
    connect(btn_dn, &TFCSImage1::OnClick, this, &TC_MC_Form::btn_dnClick);
}

void TC_MC_Form::ZbudujCwiczenie(const _Cwiczenia &rekord)
{
    if (btn_up->picture().isNull()) {
        btn_up->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaGora)));
        btn_dn->setPicture(platform::loadBitmap(SciezkaProgramu(pliki_menu::listaDol)));
    }
    const int lewa = LiczbaLubDomyslna(2, rekord.Liczby, domyslnaLewa);
    const int gora = LiczbaLubDomyslna(3, rekord.Liczby, domyslnaGora);
    const int szerokosc = LiczbaLubDomyslna(4, rekord.Liczby, domyslnaSzerokosc);
    const int wysokosc = LiczbaLubDomyslna(5, rekord.Liczby, domyslnaWysokosc);
    pb_tresc->setGeometry(lewa, gora, szerokosc, wysokosc);
    btn_up->move(lewa + szerokosc + 10, gora);
    btn_dn->move(lewa + szerokosc + 10, gora + wysokosc - 20);

    Pytania = PytaniaMC(TekstPytanMC(IdElementow, Tresc().MCRozum));
    Pola = {};
    HotSpoty.clear();
    Przewin = 0;
    MaxPrzewin = 0;
    btn_up->hide();
    btn_dn->hide();
    Przeliczanie = true;
    pb_tresc->setCursor(Qt::ArrowCursor);
    pb_tresc->update();
}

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
    const int ascent = QFontMetrics(czcionka).ascent();
    for (const UkladPytanMC::Slowo &slowo : uklad.slowa) {
        painter.setFont(slowo.pogrubione ? pogrubiona : czcionka);
        painter.drawText(slowo.pozycja + QPoint(0, ascent), slowo.tekst);
    }
    for (const UkladPytanMC::Znak &znak : uklad.znaki) {
        PoleOpcji &opcja = Pola[size_t(znak.pytanie)][size_t(znak.opcja)];
        if (Przeliczanie)
            opcja.Zaznaczona = false;
        bool zaznaczony = opcja.Zaznaczona;
        if (Sprawdzone) {
            if (opcja.Bledna)
                painter.drawPixmap(0, znak.y - 2, tmp_wykrzykniczek);
            zaznaczony = Pytania[size_t(znak.pytanie)].Poprawna == znak.opcja;
        }
        painter.drawPixmap(ZnakOpcjiMC, znak.y - 2, zaznaczony ? img_checked : img_normal);
    }
    for (const UkladPytanMC::Spot &spot : uklad.spoty)
        painter.drawPixmap(spot.pole.topLeft(), glosnik);

    for (size_t p = 0; p < uklad.pola.size(); ++p)
        for (size_t o = 0; o < uklad.pola[p].size(); ++o)
            Pola[p][o].pole = uklad.pola[p][o];
    HotSpoty = uklad.spoty;

    if (Przeliczanie) {
        MaxPrzewin = MaksPrzewinieciaMC(uklad.koncoweY, pb_tresc->height());
        btn_dn->setVisible(MaxPrzewin > 0);
        Przeliczanie = false;
    }
}

std::optional<std::pair<int, int>> TC_MC_Form::OpcjaW(QPoint p) const
{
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
        for (PoleOpcji &pole : Pola[size_t(opcja->first)])
            pole.Zaznaczona = false;
        Pola[size_t(opcja->first)][size_t(opcja->second)].Zaznaczona = true;
        pb_tresc->update();
        return;
    }
    if (const UkladPytanMC::Spot *spot = SpotW({x, y}))
        GrajSpot(spot->nazwa);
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
    std::vector<int> wybory(Pytania.size(), -1);
    for (size_t q = 0; q < Pytania.size(); ++q)
        for (size_t o = 0; o < Pola[q].size(); ++o)
            if (Pola[q][o].Zaznaczona)
                wybory[q] = int(o);
    const OcenaMC ocena = OcenMC(Pytania, wybory);
    for (size_t q = 0; q < ocena.Bledne.size(); ++q)
        if (const int bledna = ocena.Bledne[q]; bledna >= 0)
            Pola[q][size_t(bledna)].Bledna = true;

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

EkranCwiczenia *EkranSilnika_mc()
{
    return Ekrany().C_MC_Form;
}
