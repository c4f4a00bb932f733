#pragma once

// The voice recorder of both programs: records the microphone into a new recording while the
// learner holds a button, and saves it as a 16-bit PCM ".Wav" file. Errors are kept as text; the
// trainer also shows them, each with the name of the step that failed.

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {
class AudioCapture;
}

class RejestratorGlosu : public QObject {
    Q_OBJECT
public:
    struct Wariant {
        // A start while a recording runs is ignored (otherwise it starts afresh).
        bool bezPonownegoStartu = false;
        // Each error is shown: its text, a blank and the step ("Open", "Record", "Save", "Close").
        bool pokazBledy = false;
    };

    // zwolnijUrzadzenie closes the program's media player before a recording is saved, so the
    // sound device is free.
    RejestratorGlosu(Wariant wariant, std::function<void()> zwolnijUrzadzenie,
                     QObject *parent = nullptr);
    ~RejestratorGlosu() override;

    bool Nagrywa() const { return m_nagrywa; }
    // The last error as text with its step; empty when the last recording went well.
    QString OstatniBlad() const { return m_blad; }

    // Starts recording into a new, empty recording.
    void RozpocznijNagrywanie();
    enum class Zapis {
        Zapisano,  // the file was written
        Pusty,     // released before any sound came: nothing to write, no file
        Blad,      // the device or the write failed (OstatniBlad tells why); no file
        NieNagrywa,  // not recording, or the recording was thrown away while the stop waited
    };
    // Stops and saves the recording to nazwa + ".Wav" (a real path without the extension); only
    // while recording. The file holds the sound from the start to this call, however early or
    // late the device delivers it: the call waits the moment the device takes to deliver its last
    // sound (input dropped meanwhile).
    Zapis ZatrzymajIZapisz(const QString &nazwa);
    // Stops a running recording and throws it away (the screen closed while a button was held).
    void Przerwij();

private:
    void blad(const QString &tekst, const char *krok);
    void zamknij();
    // Waits until the device has delivered the sound up to koniecNs after the start, or fails,
    // or takes too long.
    void dogrywaj(qint64 koniecNs);

    Wariant m_wariant;
    std::function<void()> m_zwolnijUrzadzenie;
    std::unique_ptr<platform::AudioCapture> m_zrodlo;
    bool m_nagrywa = false;
    std::chrono::steady_clock::time_point m_poczatek;  // when the recording began
    QString m_blad;
};
