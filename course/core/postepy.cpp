#include "course/core/postepy.h"

#include "course/core/konfiguracja.h"
#include "course/core/tresc.h"

#include "common/platform/codepage.h"
#include "common/platform/messages.h"
#include "common/platform/paths.h"
#include "common/platform/safefile.h"
#include "common/platform/text.h"
#include "common/users/uzytkownicy.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <limits>

PostepyUcznia &Postepy()
{
    static PostepyUcznia postepy;
    return postepy;
}

namespace {

// Offsets within a record.
constexpr int dlugoscId = 8;
constexpr int poczatekZastrzezonych = 9;  // two reserved texts, reserved bytes, padding
constexpr int poczatekDaty = 144;
constexpr int poleWyniku = 152;
constexpr int poleLiczby = 156;
constexpr int poczatekKonca = 160;  // reserved byte and padding
// The kept bytes: 9..143 and 160..163.
constexpr int zastrzezoneSrodek = poczatekDaty - poczatekZastrzezonych;
constexpr int zastrzezoneKoniec = RozmiarRekorduPostepu - poczatekKonca;

QString plikPostepow()
{
    return platform::resolvePath(Uzytkownicy().KatalogUzytkownika, u"stat.t");
}

// The record of an exercise id; the last one when several match.
_Postep *znajdz(const QString &id)
{
    auto &tabela = Postepy().Postepy;
    for (int i = tabela.count(); i >= 1; --i)
        if (tabela[i].Cwiczenie == id)
            return &tabela[i];
    return nullptr;
}

const _Postep *postepCwiczenia(int index)
{
    const auto &cwiczenia = Tresc().Cwiczenia;
    if (index < 1 || index > cwiczenia.count())
        return nullptr;
    return znajdz(cwiczenia[index].Id.left(dlugoscId));
}

}  // namespace

QByteArray ZakodujPostep(const _Postep &postep)
{
    QByteArray rekord(RozmiarRekorduPostepu, '\0');
    char *r = rekord.data();
    const QByteArray id = platform::encode(postep.Cwiczenie.left(dlugoscId));
    r[0] = static_cast<char>(id.size());
    std::memcpy(r + 1, id.constData(), static_cast<size_t>(id.size()));
    if (postep.Zastrzezone.size() == zastrzezoneSrodek + zastrzezoneKoniec) {
        std::memcpy(r + poczatekZastrzezonych, postep.Zastrzezone.constData(), zastrzezoneSrodek);
        std::memcpy(r + poczatekKonca, postep.Zastrzezone.constData() + zastrzezoneSrodek,
                    zastrzezoneKoniec);
    }
    qToLittleEndian(postep.Data, r + poczatekDaty);
    r[poleWyniku] = static_cast<char>(static_cast<quint8>(qBound(0, postep.Wynik, 255)));
    qToLittleEndian(static_cast<qint32>(postep.Liczba), r + poleLiczby);
    return rekord;
}

_Postep OdkodujPostep(QByteArrayView rekord)
{
    Q_ASSERT(rekord.size() == RozmiarRekorduPostepu);
    const char *r = rekord.data();
    _Postep postep;
    const int dlugosc = qMin<int>(static_cast<quint8>(r[0]), dlugoscId);
    postep.Cwiczenie = platform::decode(QByteArrayView(r + 1, dlugosc));
    postep.Zastrzezone = QByteArray(r + poczatekZastrzezonych, zastrzezoneSrodek) +
                         QByteArray(r + poczatekKonca, zastrzezoneKoniec);
    postep.Data = qFromLittleEndian<double>(r + poczatekDaty);
    postep.Wynik = static_cast<quint8>(r[poleWyniku]);
    postep.Liczba = qFromLittleEndian<qint32>(r + poleLiczby);
    return postep;
}

void WczytajPostepy()
{
    PostepyUcznia &p = Postepy();
    p.Postepy.clear();
    p.Nadmiar.clear();
    p.ZgloszonoPelnaTabele = false;
    QFile plik(plikPostepow());
    if (!plik.open(QIODevice::ReadOnly))
        return;
    const QByteArray dane = plik.readAll();
    // A short last record (a file cut off) is left out; the file itself is not touched until
    // the next result rewrites it.
    for (qsizetype od = 0; od + RozmiarRekorduPostepu <= dane.size(); od += RozmiarRekorduPostepu) {
        const QByteArrayView rekord(dane.constData() + od, RozmiarRekorduPostepu);
        if (!p.Postepy.append(OdkodujPostep(rekord)))
            p.Nadmiar.append(rekord.toByteArray());
    }
}

bool ZapiszPostepy()
{
    const PostepyUcznia &p = Postepy();
    QByteArray dane;
    dane.reserve((p.Postepy.count() + p.Nadmiar.size()) * RozmiarRekorduPostepu);
    for (const _Postep &postep : p.Postepy)
        dane += ZakodujPostep(postep);
    for (const QByteArray &rekord : p.Nadmiar)
        dane += rekord;
    const QString sciezka = plikPostepow();
    QString blad;
    if (platform::writeFileAtomically(sciezka, dane, &blad))
        return true;
    platform::Komunikat(QStringLiteral("Nie udało się zapisać wyników w pliku ") + sciezka +
                            QStringLiteral(": ") + blad,
                        platform::Buttons::Ok, platform::Icon::Error);
    return false;
}

void ZapiszWynik(int index, int wynik)
{
    const auto &cwiczenia = Tresc().Cwiczenia;
    if (index < 1 || index > cwiczenia.count())
        return;
    PostepyUcznia &p = Postepy();
    const QString id = cwiczenia[index].Id.left(dlugoscId);
    _Postep *postep = znajdz(id);
    if (!postep) {
        if (!p.Postepy.append(_Postep{})) {
            if (!std::exchange(p.ZgloszonoPelnaTabele, true))
                platform::Komunikat(QStringLiteral(
                    "Nie można zapamiętać wyniku: zapisano już wyniki 300 ćwiczeń."));
            return;
        }
        postep = &p.Postepy[p.Postepy.count()];
    }
    postep->Cwiczenie = id;
    postep->Zastrzezone.clear();
    postep->Data = platform::toDayNumber(QDateTime::currentDateTime());
    postep->Wynik = wynik;
    // A damaged count at the largest number stays there.
    if (postep->Liczba < std::numeric_limits<qint32>::max())
        postep->Liczba += 1;
    ZapiszPostepy();
}

QString OpisPostepu(int index)
{
    const _Postep *postep = postepCwiczenia(index);
    if (!postep)
        return {};
    const QString data = platform::formatDate(platform::fromDayNumber(postep->Data).date());
    const QString typ = postep->Cwiczenie.mid(4, 2);
    if (typ == u"21" || typ == u"40")
        return QStringLiteral("Done: ") + QString::number(postep->Liczba) +
               QStringLiteral(", last: ") + data;
    return QStringLiteral("Result: ") + QString::number(postep->Wynik) +
           QStringLiteral(", done: ") + QString::number(postep->Liczba) +
           QStringLiteral(", last: ") + data;
}

bool CzyWykonane(int index)
{
    return postepCwiczenia(index) != nullptr;
}

bool ZalogujUzytkownika(int numer)
{
    if (!UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, numer))
        return false;
    WczytajPostepy();
    return true;
}
