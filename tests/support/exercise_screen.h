#pragma once

// One exercise of a small course written by the test, launched on its engine's screen with
// learner 1 logged in, and the score window read after a check. Header-only: the tests that use
// it link the course player's composition root.

#include "course/app/ekrany.h"
#include "course/app/typy_cwiczen.h"
#include "course/core/konfiguracja.h"
#include "course/core/postepy.h"
#include "course/core/tresc.h"
#include "course/exercises/ekrany_silnikow.h"
#include "course/hub/hub.h"
#include "course/launcher/uruchamianie.h"
#include "course/markup/tekstboczny.h"
#include "course/menus/ekrany.h"
#include "course/menus/infoform.h"
#include "course/menus/listeningform.h"
#include "course/menus/scoreform.h"
#include "course/widgets/navipanel.h"

#include "common/platform/fonts.h"
#include "common/users/uzytkownicy.h"
#include "common/widgets/transparentbutton.h"

#include "tests/support/scripted_messages.h"
#include "tests/support/temp_install.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <memory>

// Makes the course player's screens, every engine's among them, and reads the course of the
// current folder: its configuration and its content.
inline void UtworzEkranyKursu()
{
    platform::registerFontSubstitutions();
    UtworzEkrany();
    UstawTabliceTypow(SilnikTypu);
    UstawEkranyCwiczen(WszystkieEkranyCwiczen);
    WczytajKonfiguracje();
    WczytajTresciKursu();
}

// Frees the screens UtworzEkranyKursu made, and forgets the engines.
inline void ZwolnijEkranyKursu()
{
    ZwolnijEkrany();
    UstawTabliceTypow(nullptr);
    UstawEkranyCwiczen(nullptr);
}

struct KursTestowy {
    std::unique_ptr<TempInstall> install = std::make_unique<TempInstall>();
    std::unique_ptr<ScriptedMessages> messages;

    // Writes the course, makes the screens, logs learner 1 in and launches exercise 1; the
    // messages of loading (content files the course leaves out) are forgotten.
    void uruchom(const std::function<void(TempInstall &)> &napisz)
    {
        napisz(*install);
        messages = std::make_unique<ScriptedMessages>();
        UtworzEkranyKursu();
        UstawKatalogUzytkownika(Ustawienia().KatalogProgramu, 1);
        WczytajPostepy();
        messages->clear();
        Uruchamianie() = StanUruchamiania{};
        Uruchamianie().ListaCwiczen.append(1);
        UruchomCwiczenie(1);
    }

    ~KursTestowy()
    {
        ZwolnijEkranyKursu();
        Uzytkownicy() = {};
    }
};

// Gives a screen's navigation strip `ile` enabled tabs with the first selected, shown and
// painted, as the browser leaves it for a section of that many exercises.
inline void PokazPasek(TnaviPanel &pasek, int ile)
{
    pasek.KasujZakladki();
    for (int i = 0; i < ile; ++i)
        pasek.DodajZakladke(true);
    pasek.UstawAktualna(1);
    pasek.show();
    pasek.repaint();
}

// Clicks the check button as the learner does and gives the sentence of the score window.
inline QString SprawdzIOdczytajWynik(QWidget *przycisk)
{
    QString wynik;
    QTimer::singleShot(50, [&] {
        TScoreForm *okno = Ekrany().ScoreForm;
        wynik = okno->lbl_score->text();
        okno->reject();
    });
    okno::klikNa(przycisk);
    return wynik;
}

// Answers the course's modal windows whenever one opens, keeping what each showed: the
// information window ("info: " and its text), the score window ("score: " with the percentage
// and the sentence) and the listening window ("listening: " and the words of the transcript it
// shows; its background and whether it offered printing are kept apart).
class OdpowiedziOkien {
public:
    QStringList widziane;
    QImage tloListening;
    bool drukListening = false;

    OdpowiedziOkien()
    {
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || !okno->isVisible())
                return;
            if (auto *info = qobject_cast<TInfoForm *>(okno)) {
                widziane << "info: " + info->Label1->text();
                info->reject();
            } else if (auto *wynik = qobject_cast<TScoreForm *>(okno)) {
                widziane << "score: " + wynik->lbl_wynik->text() + " " + wynik->lbl_score->text();
                wynik->reject();
            } else if (auto *listening = qobject_cast<TListeningForm *>(okno)) {
                QStringList slowa;
                for (const QString &slowo : Teksty().TekstListening)
                    slowa << slowo;
                widziane << "listening: " + slowa.join(u' ');
                tloListening = listening->Image1->picture();
                drukListening = listening->btn_print->isVisible();
                listening->reject();
            }
        });
        m_zegar.start(10);
    }

private:
    QTimer m_zegar;
};

// The files the course's player plays, by name, in order, while a test watches.
class OdtwarzanePliki {
public:
    QStringList pliki;

    OdtwarzanePliki()
    {
        m_polaczenie = QObject::connect(&Ekrany().Form5->MediaPlayer1,
                                        &platform::MediaPlayer::playbackStarted,
                                        [this](const QString &sciezka) {
                                            pliki << sciezka.section('/', -1);
                                        });
    }
    ~OdtwarzanePliki() { QObject::disconnect(m_polaczenie); }

private:
    QMetaObject::Connection m_polaczenie;
};
