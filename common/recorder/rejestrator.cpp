#include "common/recorder/rejestrator.h"

#include "common/platform/filelock.h"
#include "common/platform/mediabackend.h"
#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/platform/wait.h"
#include "common/platform/wave.h"
#include "common/recorder/wycinek.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

using platform::AudioCapture;
using Zegar = std::chrono::steady_clock;

// How long a stop waits at most for the last sound still on its way from the device.
constexpr int NajdluzszeDogrywanieMs = 400;

qint64 nsOd(Zegar::time_point poczatek, Zegar::time_point chwila)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(chwila - poczatek).count();
}

// The pieces the device delivered, timed from the start of the recording and counted in frames.
QList<Dostawa> dostawy(const AudioCapture &zrodlo, Zegar::time_point poczatek)
{
    const qint64 ramka = 2 * qint64(std::max(zrodlo.channelCount(), 1));
    QList<Dostawa> wynik;
    const QList<AudioCapture::Delivery> dostawyZrodla = zrodlo.deliveries();
    wynik.reserve(dostawyZrodla.size());
    for (const AudioCapture::Delivery &d : dostawyZrodla)
        wynik.append({nsOd(poczatek, d.at), d.bytes / ramka});
    return wynik;
}

bool bladZrodla(AudioCapture::Error blad)
{
    return blad != AudioCapture::Error::None && blad != AudioCapture::Error::Underrun;
}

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
    // The recording runs from this moment; the device's sound is lined up with it when it stops.
    m_poczatek = Zegar::now();
    zamknij();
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

void RejestratorGlosu::dogrywaj(qint64 koniecNs)
{
    // A screen closed by a timer meanwhile throws the recording away (Przerwij).
    const auto doszlo = [&] {
        return !m_zrodlo || bladZrodla(m_zrodlo->error()) ||
               DostarczonoDo(dostawy(*m_zrodlo, m_poczatek), m_zrodlo->sampleRate(), koniecNs);
    };
    if (doszlo())
        return;
    QEventLoop petla;
    QTimer sprawdz;
    connect(&sprawdz, &QTimer::timeout, &petla, [&] {
        if (doszlo() ||
            nsOd(m_poczatek, Zegar::now()) - koniecNs >= NajdluzszeDogrywanieMs * 1000000LL)
            petla.quit();
    });
    sprawdz.start(5);
    platform::execBlockingInput(petla);
}

RejestratorGlosu::Zapis RejestratorGlosu::ZatrzymajIZapisz(const QString &nazwa)
{
    if (!m_nagrywa)
        return Zapis::NieNagrywa;
    m_nagrywa = false;
    // The recording ends here; what follows only waits for sound the device still has to deliver.
    const qint64 koniec = nsOd(m_poczatek, Zegar::now());
    if (m_zwolnijUrzadzenie)
        m_zwolnijUrzadzenie();
    if (!m_zrodlo)
        return Zapis::Blad;  // the start failed; its error is kept
    dogrywaj(koniec);
    if (!m_zrodlo)
        return Zapis::NieNagrywa;  // thrown away while it waited
    const AudioCapture::Error stanZrodla = m_zrodlo->error();
    m_zrodlo->stop();
    const QByteArray dane = m_zrodlo->samples();
    const QList<Dostawa> doszlo = dostawy(*m_zrodlo, m_poczatek);
    const int czestotliwosc = m_zrodlo->sampleRate();
    const int kanaly = std::max(m_zrodlo->channelCount(), 1);
    zamknij();
    if (bladZrodla(stanZrodla)) {
        blad(opisBleduZrodla(stanZrodla), "Record");
        return Zapis::Blad;
    }
    WycinekNagrania wycinek = WytnijNagranie(doszlo, czestotliwosc, koniec);
    wycinek.ile = std::min(wycinek.ile, dane.size() / (2 * kanaly) - wycinek.od);
    if (wycinek.ile <= 0)
        return Zapis::Pusty;
    // Silence where the device had no sound yet, then the sound of the time it ran.
    QList<qint16> probki(qsizetype((wycinek.cisza + wycinek.ile) * kanaly), 0);
    std::memcpy(probki.data() + wycinek.cisza * kanaly, dane.constData() + wycinek.od * kanaly * 2,
                size_t(wycinek.ile * kanaly * 2));
    QString bladZapisu;
    if (!platform::writeFileLocked(nazwa + QStringLiteral(".Wav"),
                                   platform::waveFile(probki, czestotliwosc, kanaly),
                                   &bladZapisu)) {
        blad(bladZapisu, "Save");
        return Zapis::Blad;
    }
    return Zapis::Zapisano;
}
