/*
 * Records sound from a capture source and writes it out as a .Wav file. RozpocznijNagrywanie opens
 * the source, and ZatrzymajIZapisz takes the samples out of it, passes them through
 * platform::waveFile and saves them; Przerwij drops them instead. m_nagrywa says that a start was
 * asked for, while m_zrodlo says that a source is open, so the first without the second marks a
 * start that failed. blad keeps the error text and, if the variant asks for it, shows it.
 */
#include "common/recorder/rejestrator.h"

#include "common/platform/filelock.h"
#include "common/platform/mediabackend.h"
#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/platform/wave.h"

#include <cstring>

namespace {

using platform::AudioCapture;

QString opisBleduZrodla(AudioCapture::Error blad)
{
    switch (blad) {
    case AudioCapture::Error::Open:
        return QStringLiteral("Nie można otworzyć urządzenia nagrywającego.");
    case AudioCapture::Error::IO:
        return QStringLiteral("Błąd odczytu z urządzenia nagrywającego.");
    case AudioCapture::Error::Underrun:
        return QStringLiteral("Urządzenie nagrywające nie nadąża z danymi.");
    case AudioCapture::Error::Fatal:
        return QStringLiteral("Urządzenie nagrywające przestało działać.");
    case AudioCapture::Error::None:
        break;
    }
    return {};
}

}  // namespace

RejestratorGlosu::RejestratorGlosu(Wariant wariant, std::function<void()> zwolnijUrzadzenie,
                                   QObject *parent)
    : QObject(parent), m_wariant(wariant), m_zwolnijUrzadzenie(std::move(zwolnijUrzadzenie))
{
}

RejestratorGlosu::~RejestratorGlosu()
{
    zamknij();
}

void RejestratorGlosu::blad(const QString &tekst, const char *krok)
{
    m_blad = tekst + u' ' + QLatin1String(krok);
    if (m_wariant.pokazBledy)
        platform::Komunikat(m_blad);
}

void RejestratorGlosu::zamknij()
{
    if (m_zrodlo) {
        m_zrodlo->stop();
        m_zrodlo.reset();
    }
}

void RejestratorGlosu::RozpocznijNagrywanie()
{
    if (m_nagrywa && m_wariant.bezPonownegoStartu)
        return;
    zamknij();
    // Set before the device is tried and left set when the start fails, so that a later
    // ZatrzymajIZapisz answers Blad and not NieNagrywa.
    m_nagrywa = true;
    m_blad.clear();
    platform::MediaBackend *media = platform::mediaBackend();
    if (!media) {
        blad(platform::mediaSystemError(), "Open");
        return;
    }
    m_zrodlo = media->startCapture();
    if (!m_zrodlo) {
        blad(QStringLiteral("Nie znaleziono mikrofonu ani innego urządzenia nagrywającego."),
             "Open");
        return;
    }
    if (m_zrodlo->error() != AudioCapture::Error::None) {
        blad(opisBleduZrodla(m_zrodlo->error()), "Record");
        zamknij();
    }
}

void RejestratorGlosu::Przerwij()
{
    m_nagrywa = false;
    zamknij();
}

RejestratorGlosu::Zapis RejestratorGlosu::ZatrzymajIZapisz(const QString &nazwa)
{
    if (!m_nagrywa)
        return Zapis::NieNagrywa;
    m_nagrywa = false;
    if (m_zwolnijUrzadzenie)
        m_zwolnijUrzadzenie();
    if (!m_zrodlo)
        return Zapis::Blad;  // the start failed; its error is kept
    // Read before stop(), so it tells how the recording itself went; the samples and their format
    // are taken before zamknij destroys the source.
    const AudioCapture::Error bladZrodla = m_zrodlo->error();
    m_zrodlo->stop();
    const QByteArray dane = m_zrodlo->samples();
    const int czestotliwosc = m_zrodlo->sampleRate();
    const int kanaly = m_zrodlo->channelCount();
    zamknij();
    // An underrun is let through: what was recorded is still saved.
    if (bladZrodla != AudioCapture::Error::None && bladZrodla != AudioCapture::Error::Underrun) {
        blad(opisBleduZrodla(bladZrodla), "Record");
        return Zapis::Blad;
    }
    // Less than one frame counts as empty: under 2 bytes in mono, under 4 in stereo.
    if (dane.size() < 2 * kanaly)
        return Zapis::Pusty;
    // An odd last byte is dropped: 7 bytes give 3 samples. memcpy keeps the bytes as they are, in
    // the machine's own order, which waveFile turns into little-endian.
    QList<qint16> probki(dane.size() / 2);
    std::memcpy(probki.data(), dane.constData(), size_t(probki.size()) * 2);
    QString bladZapisu;
    if (!platform::writeFileLocked(nazwa + QStringLiteral(".Wav"),
                                   platform::waveFile(probki, czestotliwosc, kanaly),
                                   &bladZapisu)) {
        blad(bladZapisu, "Save");
        return Zapis::Blad;
    }
    return Zapis::Zapisano;
}
