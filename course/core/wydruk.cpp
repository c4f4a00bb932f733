/*
 * Builds the HTML pieces of a printed exercise page: the header draws on the shared launch state
 * and the course tables, while words and footer need neither.
 */
#include "course/core/wydruk.h"

#include "course/core/konfiguracja.h"
#include "course/core/stan_uruchamiania.h"
#include "course/core/tresc.h"

QString NaglowekWydruku()
{
    // Ordered as sections 1 to 5, since the section number picks the entry.
    static const char16_t *const czesci[] = {u"Reading </b> <br>", u"Writing </b> <br>",
                                             u"Speaking </b> <br>", u"Use of English </b> <br>",
                                             u"Listening </b> <br>"};
    const StanUruchamiania &stan = Uruchamianie();
    QString naglowek =
        QStringLiteral("<b><FONT SIZE=\"+1\">ORL &amp; UMB Course</FONT></b><br><br>");
    // The papers of both levels name themselves; the mock tests do not.
    const int dzial = stan.AktualnyDzial;
    // Section 12 gives (12 - 1) % 10 = 1, Writing, the same entry as section 2.
    naglowek += QStringLiteral("<b>Paper: ");
    if ((dzial >= 1 && dzial <= 5) || (dzial >= 11 && dzial <= 15))
        naglowek += QString::fromUtf16(czesci[(dzial - 1) % 10]);
    const TresciKursu &tresc = Tresc();
    // Stays empty before the first launch, when the index is 0 and the table counts from 1.
    QString tytul;
    if (stan.AktualneCwiczenie >= 1 && stan.AktualneCwiczenie <= tresc.Cwiczenia.count())
        tytul = PoleTekst(7, tresc.Cwiczenia[stan.AktualneCwiczenie].Teksty);
    naglowek += QStringLiteral("<b>Exercise: ") + tytul + QStringLiteral(" </b> <br> <br>");
    return naglowek;
}

QString SlowoWydruku(const QString &slowo)
{
    // The pound sign is character 163 of the Western code page.
    if (slowo == u"[FUNT]")
        return QStringLiteral("<FONT NAME=\"Symbol\">\u00a3</FONT> ");
    return slowo + u' ';
}

QString StopkaWydruku()
{
    // Producent is asked for at each call; nothing is kept here.
    return QStringLiteral("<br><br><hr><p class=\"stopka\"><small>ORL &amp; UMB Course &middot; ") +
           Adresy().Producent + QStringLiteral("</small></p>");
}
