// The trainer's files, each in a folder of its own and read by its own loader: the first byte
// picks prof_vc.txt, gt_s.txt, ss.t, ustaw.txt, ini.ini, voc.ini (the whole start-up around it),
// or a word base (the next byte picks the language; words or sentences by the selector). The
// word base's entries then go through the helpers the drills compare answers with.

#include "fuzz/srodowisko.h"

#include "trainer/core/baza_slow.h"
#include "trainer/core/ustawienia.h"

#include <QFile>

namespace {

void wKatalogu(const QString &folder)
{
    Trener().KatalogProgramu = fuzz::Katalog() + folder + u'/';
}

void plik(const QString &folder, const QString &nazwa, QByteArrayView bajty)
{
    wKatalogu(folder);
    fuzz::Zapisz(folder + u'/' + nazwa, bajty);
}

void czytajHasla()
{
    const BazaTrenera &b = Baza();
    for (const _Haslo &h : b.BazaSlow) {
        NormalizujTekst(h.Obcy);
        UsunZnaczniki(h.Obcy);
        PoprawOdstepy(h.Alternatywy, QStringLiteral("/"));
        NormalizujTekst(h.Dystraktory);
        PozycjaWBazie(h.Id);
        NazwaGrupy(h.Grupa);
    }
    for (int n = 0; n <= b.LiczbaHasel() && n < 50; ++n)
        SciezkaNagrania(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Przygotuj();
    if (size < 2)
        return 0;
    const QByteArrayView bajty(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));
    UstawieniaTrenera &t = Trener();
    t = UstawieniaTrenera{};
    switch (data[0] % 8) {
    case 0:
        plik(QStringLiteral("profil"), QStringLiteral("prof_vc.txt"), bajty);
        WczytajProfil();
        break;
    case 1:
        plik(QStringLiteral("grupy"), QStringLiteral("gt_s.txt"), bajty);
        WczytajGrupy();
        for (const _GrupaSlow &g : Baza().GrupySlow)
            NazwaGrupy(g.Numer);
        break;
    case 2:
        if (const ProfilJezyka *p = Profil(1 + data[1] % 6))
            t.StronaKodowa = p->StronaKodowa;
        plik(QStringLiteral("pary"), QStringLiteral("ss.t"), bajty);
        WczytajPary();
        break;
    case 3:
        plik(QStringLiteral("ustaw"), QStringLiteral("ustaw.txt"), bajty);
        WczytajUstaw();
        break;
    case 4:
        plik(QStringLiteral("ini"), QStringLiteral("ini.ini"), bajty);
        WczytajIni();
        break;
    case 5:
        plik(QStringLiteral("start"), QStringLiteral("voc.ini"), bajty);
        KonfiguracjaStartowa(t.KatalogProgramu);
        break;
    default: {
        const ProfilJezyka *p = Profil(1 + data[1] % 6);
        t.Jezyk = p->Jezyk;
        t.StronaKodowa = p->StronaKodowa;
        plik(QStringLiteral("baza"), p->PlikiBazy[data[0] % 8 - 6], bajty);
        WczytajBazeSlow();
        czytajHasla();
        // Taken away again, so that no later input reads it as this language's other file.
        QFile::remove(SciezkaTrenera(p->PlikiBazy[data[0] % 8 - 6]));
        break;
    }
    }
    return 0;
}
