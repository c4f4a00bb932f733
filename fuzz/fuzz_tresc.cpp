// The course content: the twenty content files, the three block files, the side texts and the
// listening transcripts, each read by its own loader from the private folder. The first byte
// picks the file; a block file's first line is the exercise's Elementy naming the block.

#include "fuzz/srodowisko.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"
#include "course/markup/tekstboczny.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <array>

namespace {

struct PlikTresci {
    const char *nazwa;
    void (*wczytaj)();
};

const std::array<PlikTresci, 20> plikiTresci{{
    {"cw/kurs.uni", WczytajKursUni}, {"cw/kurs.kor", WczytajKursKor},
    {"slowka.txt", WczytajSlowka},   {"cw/kurs.pre", WczytajKursPre},
    {"cw/kurs.roz", WczytajKursRoz}, {"cw/kurs.dia", WczytajKursDia},
    {"cw/kurs.zd1", WczytajKursZd1}, {"cw/kurs.zd2", WczytajKursZd2},
    {"cw/kurs.krz", WczytajKursKrz}, {"cw/kurs.rmc", WczytajKursRmc},
    {"cw/kurs.rtf", WczytajKursRtf}, {"cw/kurs.rdf", WczytajKursRdf},
    {"cw/kurs.rdd", WczytajKursRdd}, {"cw/kurs.wpt", WczytajKursWpt},
    {"cw/kurs.ust", WczytajKursUst}, {"cw/kurs.add", WczytajKursAdd},
    {"cw/kurs.bad", WczytajKursBad}, {"cw/kurs.pod", WczytajKursPod},
    {"cw/kurs.zdn", WczytajKursZdn}, {"cw/kurs.pol", WczytajKursPol},
}};

const std::array<const char *, 3> plikiBlokow{"cw/kurs.wyb", "cw/kurs.rwp", "cw/kurs.fre"};

// What the program reads out of the tables once they are loaded.
void czytajTabele()
{
    const TresciKursu &t = Tresc();
    for (const _Cwiczenia &c : t.Cwiczenia) {
        for (int n = 0; n <= 12; ++n) {
            PoleLiczba(n, c.Liczby);
            PoleTekst(n, c.Teksty);
        }
        Szukaj(1, c.Elementy, u"=");
    }
    for (const _TPolecenia &p : t.Polecenia) {
        Polecenie(p.Numer);
        Polecenie2(p.Numer);
    }
}

// The side text painted as the exercise frame paints it, scrolled to its end.
void rysujTekstBoczny()
{
    // Made once and kept to the end: the box is never shown, so neither are its arrows.
    static QWidget *box = [] {
        auto *w = new QWidget;
        w->resize(341, 437);
        return w;
    }();
    static QWidget &gora = *new QWidget(box);
    static QWidget &dol = *new QWidget(box);
    static const QPixmap &glosnik = *[] {
        auto *p = new QPixmap(16, 16);
        p->fill(Qt::black);
        return p;
    }();
    QImage obraz(box->size(), QImage::Format_RGB32);
    for (int krok = 0; krok < 3; ++krok) {
        QPainter painter(&obraz);
        RysujTekstBoczny(painter, *box, gora, dol, glosnik);
        painter.end();
        for (const _HotSpot &spot : Teksty().HotSpoty)
            SpotTekstuBocznego(spot.Left, spot.Bottom);
        PrzewinWDol(Teksty().PrzewinTekstu, Teksty().MaxPrzewin, *box, gora, dol);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    const std::optional<fuzz::Wybor> wejscie = fuzz::Wybierz(data, size);
    if (!wejscie)
        return 0;
    Ustawienia().KatalogProgramu = fuzz::Katalog();
    const QByteArrayView bajty = wejscie->reszta;
    const int wybor = wejscie->wybor % 25;
    if (wybor < 20) {
        const PlikTresci &plik = plikiTresci[size_t(wybor)];
        fuzz::Zapisz(QString::fromLatin1(plik.nazwa), bajty);
        plik.wczytaj();
        czytajTabele();
    } else if (wybor < 23) {
        const fuzz::Podzial p = fuzz::Oddziel(bajty, 1);
        const char *nazwa = plikiBlokow[size_t(wybor - 20)];
        fuzz::Zapisz(QString::fromLatin1(nazwa), p.reszta);
        const QString windows = fuzz::NazwaWindows(nazwa);
        CzytajBlok(windows, p.wiersze[0]);
        CzytajTlumaczenieBloku(windows, p.wiersze[0]);
    } else if (wybor == 23) {
        fuzz::Zapisz(QStringLiteral("cw/Dane/boczny.txt"), bajty);
        WyczyscTekstBoczny();
        WczytajTekstBoczny(QStringLiteral("boczny.txt"));
        rysujTekstBoczny();
    } else {
        fuzz::Zapisz(QStringLiteral("cw/Dane/listening.txt"), bajty);
        WczytajListening(QStringLiteral("listening.txt"));
    }
    return 0;
}
