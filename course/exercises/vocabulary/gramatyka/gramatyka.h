#pragma once

// The grammar handbook: pages of a handbook shown instead of an exercise. Widget-free: where the
// pages lie, which followed links count, when the way back is offered and the pages to go back to.

#include <QString>
#include <QStringList>

#include <optional>

// Below the program folder: the handbook's pages, and the index shown when a page is missing.
QString StronaPodrecznika(const QString &nazwa);  // "Gram_podr\" + name + ".html"
inline constexpr char16_t IndeksPodrecznika[] = u"Podrecznik\\index.html";

// Links followed in the handbook since the program started; launching a handbook exercise or
// closing the screen leaves the count as it is, back takes one off.
int &LicznikLinkowPodrecznika();
// A link counts unless it leads to a recording (".wav" in any letter case).
bool LinkSieLiczy(const QString &cel);
// The way back is offered from the second link followed on: the first page and the page of the
// first link show none.
bool PokazWstecz(int licznik);

// The pages shown before the current one, for the way back; the oldest goes when more than
// Pojemnosc are kept. Opening the page shown adds nothing.
class HistoriaStron {
public:
    static constexpr int Pojemnosc = 100;

    // True when the history changed (another page than the one shown).
    bool Otworz(const QString &strona);
    // The page before the current one, which becomes current; nothing when there is none.
    std::optional<QString> Wstecz();
    const QString &Biezaca() const { return m_biezaca; }
    const QStringList &Starsze() const { return m_starsze; }

private:
    QString m_biezaca;
    QStringList m_starsze;
};
