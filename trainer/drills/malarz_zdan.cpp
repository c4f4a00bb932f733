/*
 * Cuts a text into tokens and lays them out in lines, without drawing anything itself.
 * TokenyZdania yields the list that UlozZdanie walks once, carrying a pen position and a colour
 * flag from token to token. The result holds each piece with its corner and the total height, so a
 * caller can size its box before painting.
 */
#include "trainer/drills/malarz_zdan.h"

#include <QFontMetrics>

namespace {

bool znakKonca(const QString &t)
{
    return t == u"," || t == u";" || t == u"!" || t == u"." || t == u":";
}

bool osobnyZnak(QChar c)
{
    return c == u'%' || c == u',' || c == u'<' || c == u'>' || c == u'@' || c == u'^';
}

}  // namespace

QStringList TokenyZdania(const QString &tekst)
{
    QStringList tokeny;
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    while (i < t.size() && tokeny.size() < MaksTokenowZdania) {
        if (t[i] == u' ') {
            while (i < t.size() && t[i] == u' ')
                ++i;
        } else if (osobnyZnak(t[i])) {
            tokeny.append(t[i]);
            ++i;
        } else {
            const qsizetype poczatek = i;
            while (i < t.size() && t[i] != u' ' && !osobnyZnak(t[i]))
                ++i;
            tokeny.append(t.mid(poczatek, i - poczatek));
        }
    }
    return tokeny;
}

UkladZdania UlozZdanie(const QStringList &tokeny, const QFont &czcionka, int szerokosc,
                       bool podswietl)
{
    UkladZdania uklad;
    const QFontMetrics m(czcionka);
    const int wiersz = m.boundingRect(QStringLiteral("Wy")).height();
    int x = 0, y = 0;
    bool niebieski = false;
    for (qsizetype i = 0; i < tokeny.size(); ++i) {
        const QString &t = tokeny[i];
        const QString nastepny = i + 1 < tokeny.size() ? tokeny[i + 1] : QString();
        // The piece carries its own trailing blank, dropped before an end mark so that "go" and
        // "," join as "go,"; "..." keeps the blank.
        const QString s = znakKonca(nastepny) && t != u"..." ? t : t + u' ';
        // End marks skip the width test, so a comma stays on its word's line even past the margin.
        if (!znakKonca(t) && x + m.horizontalAdvance(s) > szerokosc - 4) {
            x = 0;
            y += wiersz;
        }
        if (t == u"@") {
            x = 0;
            y += wiersz;
        } else if (podswietl && t == u"<") {
            niebieski = true;
        } else if (podswietl && t == u">") {
            niebieski = false;
        } else {
            uklad.elementy.append({s, {x, y}, niebieski});
            x += m.horizontalAdvance(s);
        }
    }
    uklad.wysokosc = y + wiersz;
    return uklad;
}
