#include "common/recorder/rejestrator.h"

#include "common/platform/mediasystem.h"
#include "common/platform/messages.h"
#include "common/platform/filelock.h"
#include "common/platform/wave.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <cstring>

namespace {

QAudioFormat formatNagrania(const QAudioDevice &urzadzenie)
{
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (urzadzenie.isFormatSupported(format))
        return format;
    // The device's own rate and channels, still in 16-bit samples.
    format = urzadzenie.preferredFormat();
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QString opisBleduZrodla(QAudio::Error blad)
{
    switch (blad) {
    case QAudio::OpenError:
        return QStringLiteral("Nie można otworzyć urządzenia nagrywającego.");
    case QAudio::IOError:
        return QStringLiteral("Błąd odczytu z urządzenia nagrywającego.");
    case QAudio::UnderrunError:
        return QStringLiteral("Urządzenie nagrywające nie nadąża z danymi.");
    case QAudio::FatalError:
        return QStringLiteral("Urządzenie nagrywające przestało działać.");
    case QAudio::NoError:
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
    m_bufor.close();
}

void RejestratorGlosu::RozpocznijNagrywanie()
{
    if (m_nagrywa && m_wariant.bezPonownegoStartu)
        return;
    zamknij();
    m_nagrywa = true;
    m_blad.clear();
    platform::prepareMediaSystem();
    const QAudioDevice urzadzenie = QMediaDevices::defaultAudioInput();
    if (urzadzenie.isNull()) {
        blad(QStringLiteral("Nie znaleziono mikrofonu ani innego urządzenia nagrywającego."),
             "Open");
        return;
    }
    m_format = formatNagrania(urzadzenie);
    m_zrodlo = std::make_unique<QAudioSource>(urzadzenie, m_format);
    m_bufor.setData(QByteArray());
    m_bufor.open(QIODevice::WriteOnly);
    m_zrodlo->start(&m_bufor);
    if (m_zrodlo->error() != QAudio::NoError) {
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
    const QAudio::Error bladZrodla = m_zrodlo->error();
    m_zrodlo->stop();
    const QByteArray dane = m_bufor.data();
    zamknij();
    if (bladZrodla != QAudio::NoError && bladZrodla != QAudio::UnderrunError) {
        blad(opisBleduZrodla(bladZrodla), "Record");
        return Zapis::Blad;
    }
    if (dane.size() < m_format.bytesPerSample() * m_format.channelCount())
        return Zapis::Pusty;
    QList<qint16> probki(dane.size() / 2);
    std::memcpy(probki.data(), dane.constData(), size_t(probki.size()) * 2);
    QString bladZapisu;
    if (!platform::writeFileLocked(
            nazwa + QStringLiteral(".Wav"),
            platform::waveFile(probki, m_format.sampleRate(), m_format.channelCount()),
            &bladZapisu)) {
        blad(bladZapisu, "Save");
        return Zapis::Blad;
    }
    return Zapis::Zapisano;
}
