/*
 * Chooses the words of a hangman exercise and runs one word's game. The game keeps two strings of
 * equal length, and a guessed letter moves from the hidden one to the shown one, leaving a star
 * behind.
 */
#include "course/exercises/vocabulary/wisielec/wisielec.h"

#include "course/core/tresc.h"

SlowaWisielca SlowaDoGry(const QStringList &ids, const QList<_Slowka> &tabela)
{
    SlowaWisielca wynik;
    for (const QString &id : ids) {
        QString klucz = id;
        std::optional<QString> slowo;
        for (const _Slowka &wiersz : tabela) {
            if (wiersz.Pole1 != klucz)
                continue;
            // Given rows (a, X, b) and then (b, Y, c) as fields 1, 2 and 7, id a first takes X,
            // then key b matches and the word ends as Y.
            slowo = wiersz.Pole2;
            klucz = wiersz.Pole7;
        }
        if (!slowo || slowo->isEmpty() || slowo->size() > MaksLiterWisielca)
            wynik.pominiete.append(id);
        else
            wynik.slowa.append(*slowo);
    }
    return wynik;
}

bool MaPrzycisk(QChar c)
{
    return (c >= u'A' && c <= u'Z') || LiteryPolskie.contains(c);
}

QString WielkieLitery(const QString &tekst)
{
    // Same order as LiteryPolskie: the index found here picks the capital there.
    static const QString male = QStringLiteral("ąćęłńóśźż");
    QString wynik = tekst;
    for (QChar &c : wynik) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        else if (const qsizetype i = male.indexOf(c); i >= 0)
            c = LiteryPolskie[i];
    }
    return wynik;
}

GraWisielec::GraWisielec(const QString &slowo)
    : m_ukryte(WielkieLitery(slowo)), m_pokazane(m_ukryte.size(), QChar())
{
    for (qsizetype i = 0; i < m_ukryte.size(); ++i) {
        if (MaPrzycisk(m_ukryte[i]))
            continue;
        m_pokazane[i] = m_ukryte[i];
        m_ukryte[i] = u'*';
        ++m_odkryte;
    }
}

QList<int> GraWisielec::Nacisnij(QChar litera)
{
    ++m_proby;
    QList<int> pozycje;
    // Revealed letters are stars by now, so a repeated press finds nothing and just adds an
    // attempt.
    for (qsizetype i = m_ukryte.indexOf(litera); i >= 0; i = m_ukryte.indexOf(litera, i + 1)) {
        m_pokazane[i] = m_ukryte[i];
        m_ukryte[i] = u'*';
        ++m_odkryte;
        pozycje.append(int(i));
    }
    return pozycje;
}
