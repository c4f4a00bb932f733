/*
 * Holds the handbook's navigation rules apart from its screen: page paths, the count of followed
 * links and the pages to go back to.
 */
#include "course/exercises/vocabulary/gramatyka/gramatyka.h"

QString StronaPodrecznika(const QString &nazwa)
{
    return QStringLiteral("Gram_podr\\") + nazwa + QStringLiteral(".html");
}

int &LicznikLinkowPodrecznika()
{
    static int licznik = 0;
    return licznik;
}

bool LinkSieLiczy(const QString &cel)
{
    return !cel.toUpper().contains(QStringLiteral(".WAV"));
}

bool PokazWstecz(int licznik)
{
    return licznik >= 2;
}

bool HistoriaStron::Otworz(const QString &strona)
{
    if (strona == m_biezaca)
        return false;
    if (!m_biezaca.isEmpty()) {
        if (m_starsze.size() == Pojemnosc)
            m_starsze.removeFirst();
        m_starsze.append(m_biezaca);
    }
    m_biezaca = strona;
    return true;
}

std::optional<QString> HistoriaStron::Wstecz()
{
    if (m_starsze.isEmpty())
        return std::nullopt;
    // With A and B kept and C shown, B becomes current, A stays and C is forgotten, so there is no
    // way forward.
    m_biezaca = m_starsze.takeLast();
    return m_biezaca;
}
