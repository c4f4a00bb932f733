/*
 * Converts progress records between _Postep and their fixed 164-byte form, with the numbers in
 * little-endian order. Encoding and decoding share one set of offsets, and OdkodujPostepy cuts a
 * file into records for OdkodujPostep. Bytes without a field of their own travel in Zastrzezone,
 * so a record read and written again keeps them.
 */
#include "course/zestawienie/rekord_postepu.h"

#include "common/platform/codepage.h"

#include <QtEndian>
#include <QtGlobal>

#include <cstring>

namespace {

// Byte 0 holds the length and bytes 1 to 8 the text, which is why the next field starts at 9.
constexpr int dlugoscId = DlugoscIdPostepu;
// Offsets within a record.
constexpr int poczatekZastrzezonych = 9;  // two reserved texts, reserved bytes, padding
constexpr int poczatekDaty = 144;
constexpr int poleWyniku = 152;
constexpr int poleLiczby = 156;
constexpr int poczatekKonca = 160;  // reserved byte and padding
// The kept bytes: 9..143 and 160..163.
constexpr int zastrzezoneSrodek = poczatekDaty - poczatekZastrzezonych;
constexpr int zastrzezoneKoniec = RozmiarRekorduPostepu - poczatekKonca;

}  // namespace

QByteArray ZakodujPostep(const _Postep &postep)
{
    QByteArray rekord(RozmiarRekorduPostepu, '\0');
    char *r = rekord.data();
    // The id is cut before it is encoded, so the copy below counts on one byte per character.
    const QByteArray id = platform::encode(postep.Cwiczenie.left(dlugoscId));
    r[0] = static_cast<char>(id.size());
    std::memcpy(r + 1, id.constData(), static_cast<size_t>(id.size()));
    // Only a block of exactly 135 + 4 bytes is put back; with another size, empty included, those
    // places stay zero.
    if (postep.Zastrzezone.size() == zastrzezoneSrodek + zastrzezoneKoniec) {
        std::memcpy(r + poczatekZastrzezonych, postep.Zastrzezone.constData(), zastrzezoneSrodek);
        std::memcpy(r + poczatekKonca, postep.Zastrzezone.constData() + zastrzezoneSrodek,
                    zastrzezoneKoniec);
    }
    qToLittleEndian(postep.Data, r + poczatekDaty);
    // The result has a single byte, so 300 is stored as 255 and -5 as 0.
    r[poleWyniku] = static_cast<char>(static_cast<quint8>(qBound(0, postep.Wynik, 255)));
    qToLittleEndian(static_cast<qint32>(postep.Liczba), r + poleLiczby);
    return rekord;
}

_Postep OdkodujPostep(QByteArrayView rekord)
{
    Q_ASSERT(rekord.size() == RozmiarRekorduPostepu);
    const char *r = rekord.data();
    _Postep postep;
    // Read as unsigned and capped: a length byte of 200 gives 8 characters, not a read into the
    // next field.
    const int dlugosc = qMin<int>(static_cast<quint8>(r[0]), dlugoscId);
    postep.Cwiczenie = platform::decode(QByteArrayView(r + 1, dlugosc));
    // The middle part first, then the end, as ZakodujPostep splits them.
    postep.Zastrzezone = QByteArray(r + poczatekZastrzezonych, zastrzezoneSrodek) +
                         QByteArray(r + poczatekKonca, zastrzezoneKoniec);
    postep.Data = qFromLittleEndian<double>(r + poczatekDaty);
    postep.Wynik = static_cast<quint8>(r[poleWyniku]);
    postep.Liczba = qFromLittleEndian<qint32>(r + poleLiczby);
    return postep;
}

QList<_Postep> OdkodujPostepy(QByteArrayView dane)
{
    QList<_Postep> postepy;
    postepy.reserve(dane.size() / RozmiarRekorduPostepu);
    // In 400 bytes records start at 0 and 164; one at 328 would end at 492, so the last 72 bytes
    // are left.
    for (qsizetype od = 0; od + RozmiarRekorduPostepu <= dane.size(); od += RozmiarRekorduPostepu)
        postepy.append(OdkodujPostep(dane.sliced(od, RozmiarRekorduPostepu)));
    return postepy;
}
