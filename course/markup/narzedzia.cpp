/*
 * Cuts marked-up text into tokens and offers small helpers for words, recording paths and waiting.
 * OddzielZnaczniki has to run before WytnijToken, which ends ordinary tokens at a blank; both
 * recognise tags by the same list in Ustawienia().
 */
#include "course/markup/narzedzia.h"

#include "course/core/konfiguracja.h"

#include "common/platform/messages.h"
#include "common/platform/wait.h"

QString PierwszeSlowo(QStringView text)
{
    const qsizetype blank = text.indexOf(u' ');
    return (blank < 0 ? text : text.first(blank)).toString();
}

QString OddzielZnaczniki(QStringView text)
{
    QString wynik = text.toString();
    for (const QString &znacznik : Ustawienia().Znaczniki) {
        qsizetype od = 0;
        while ((od = wynik.indexOf(znacznik, od, Qt::CaseInsensitive)) >= 0) {
            // In "word<B>x" the tag is found at 4; the blank goes in there and od moves to 5,
            // keeping it on the tag. The second blank goes in at 8, giving "word <B> x". An empty
            // tag in the list would keep the scan in place forever.
            if (od > 0 && wynik[od - 1] != u' ')
                wynik.insert(od++, u' ');
            qsizetype koniec = od + znacznik.size();
            if (koniec < wynik.size() && wynik[koniec] != u' ')
                wynik.insert(koniec, u' ');
            od = koniec;
        }
    }
    return wynik;
}

WycietyToken WytnijToken(QStringView text, QStringView prefix)
{
    auto zaczynaSieZnacznikiem = [&] {
        for (const QString &znacznik : Ustawienia().Znaczniki)
            if (text.startsWith(znacznik, Qt::CaseInsensitive))
                return true;
        return false;
    };
    if (text.startsWith(u'<') && !zaczynaSieZnacznikiem()) {
        const qsizetype zamkniecie = text.indexOf(u'>');
        if (zamkniecie < 0) {
            platform::Komunikat(QStringLiteral("Nie domknieto znacznika '<'!!!"));
            return {text.toString(), static_cast<int>(text.size())};
        }
        // With prefix "$", "<went home> x" closes at 10 and gives "$went home" with 11 characters
        // consumed. The blank after ">" is left to the caller.
        return {prefix.toString() + text.sliced(1, zamkniecie - 1),
                static_cast<int>(zamkniecie + 1)};
    }
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {text.toString(), static_cast<int>(text.size())};
    return {text.first(blank).toString(), static_cast<int>(blank + 1)};
}

QString UsunNawiasy(QStringView text)
{
    QString wynik = text.toString();
    wynik.remove(u'<');
    wynik.remove(u'>');
    return wynik;
}

QString SciezkaNagraniaSlowa(QStringView word)
{
    return QStringLiteral("D_%1\\dd_%2\\%3.wav").arg(word.left(2), word.left(3), word);
}

void Czekaj(int ms)
{
    platform::waitMs(ms);
}
