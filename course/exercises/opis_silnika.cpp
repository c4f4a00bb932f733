/*
 * Supplies the shared helpers behind the engine rows' checks and fuzzing entries. The checking
 * half turns content records into findings, all sent through the KontekstSprawdzania passed in.
 * For a gap text, CzytajTekstZLukami gathers the tokens and the shortfalls, and ZglosBrakiBloku
 * then reports that result. The trial half stands in for a screen with a fixed font, a rough width
 * and answers filled in by code.
 */
#include "course/exercises/opis_silnika.h"

#include "course/core/tresc.h"
#include "course/markup/narzedzia.h"

#include "common/platform/text.h"

void KontekstSprawdzania::blad(const CwiczenieKatalogu &c, const QString &tekst)
{
    blad(plik(u"cw\\kurs.kor").miejsce, c.wierszElementow(),
         QStringLiteral("exercise %1: ").arg(c.id) + tekst);
}

namespace sprawdzanie_silnika {

QString policz(qsizetype n, const char *jedno, const char *wiele)
{
    return QString::number(n) + u' ' + QLatin1String(n == 1 ? jedno : wiele);
}

void NagranieSlowa(KontekstSprawdzania &s, const PlikTresci &p, const QString &id,
                   const QString &nagranie, BezNagrania bez)
{
    if (bez == BezNagrania::Wolno && nagranie.isEmpty())
        return;
    // The last argument downgrades a missing file to a warning when words may go without
    // recordings.
    s.wymagaj(QStringLiteral("Bsslow"), SciezkaNagraniaSlowa(nagranie), p.miejsce,
              p.wierszKlucza.value(id), "recording", bez == BezNagrania::Wolno);
}

void NagraniaDialogu(KontekstSprawdzania &s, const CwiczenieKatalogu &, const QStringList &ids)
{
    PlikTresci &p = s.plik(u"cw\\kurs.dia");
    // An id with no dialogue record is skipped here without a finding.
    for (const QString &id : ids)
        if (const _Dialogi *d = rekord(Tresc().Dialogi, id, &_Dialogi::Pole1))
            s.wymagaj(QStringLiteral("on_cd\\Dialogi_wav"), d->Pole2 + u".wav", p.miejsce,
                      p.wierszKlucza.value(id), "recording");
}

TekstBloku CzytajTekstZLukami(KontekstSprawdzania &s, const CwiczenieKatalogu &c,
                              const char16_t *nazwa, const ZapisLuk &zapis, int maksWierszy)
{
    TekstBloku t;
    int pominieteWiersze = 0;
    t.tekst = TokenyBloku(QString::fromUtf16(nazwa), c.elementy, zapis, maksWierszy,
                          &pominieteWiersze);
    // Points at the context's own entry, so the result must not outlive it.
    t.plik = &s.plik(nazwa);
    t.naglowek =
        t.plik->wierszBloku.value(platform::toInt(QStringView(c.elementy).chopped(1)).value_or(-1));
    if (pominieteWiersze > 0)
        t.braki << QStringLiteral("%1 lines over %2").arg(pominieteWiersze).arg(maksWierszy);
    if (t.tekst.pominieteTokeny > 0)
        t.braki
            << QStringLiteral("%1 words over %2").arg(t.tekst.pominieteTokeny).arg(zapis.pojemnosc);
    if (t.tekst.pominieteOdpowiedzi > 0)
        t.braki << QStringLiteral("%1 answers over %2 in one gap")
                       .arg(t.tekst.pominieteOdpowiedzi)
                       .arg(zapis.maksOdpowiedzi);
    return t;
}

void ZglosBrakiBloku(KontekstSprawdzania &s, const CwiczenieKatalogu &c, const TekstBloku &t)
{
    // Shortfalls share one finding, such as "3 lines over 20, 2 words over 100".
    if (!t.braki.isEmpty())
        s.blad(t.plik->miejsce, t.naglowek,
               QStringLiteral("block %1 (exercise %2) does not fit the screen; left out: %3")
                   .arg(QStringView(c.elementy).chopped(1))
                   .arg(c.id, t.braki.join(QStringLiteral(", "))));
}

}  // namespace sprawdzanie_silnika

namespace proba_silnika {

const QFont &czcionka()
{
    // Built on first use and never destroyed, so no font destructor runs at program exit.
    static const QFont &f = *new QFont(QStringLiteral("Verdana"), 8);
    return f;
}

const QFontMetrics &metryka()
{
    static const QFontMetrics &m = *new QFontMetrics(czcionka());
    return m;
}

int szerokosc(const QString &t)
{
    return int(t.size()) * 7;
}

void SprawdzLukiProby(TokenyLuk &tekst, const PorownanieLuki &porownanie)
{
    // Answers are read from index 1; a gap without one gets an empty text.
    for (TokenLuki &t : tekst.tokeny)
        if (t.luka)
            t.tekst = t.odpowiedzi.value(1);
    SprawdzLuki(tekst.tokeny, porownanie);
}

}  // namespace proba_silnika
