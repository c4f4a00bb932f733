#pragma once

// The engines' screens, one for each row of the registry (Silniki()) at the same index. Each is
// made by its engine's factory the first time code reaches it and kept until the program
// releases them all; the holder names no engine.

#include "course/core/stan_uruchamiania.h"
#include "course/exercises/opis_silnika.h"

#include <QtGlobal>

#include <cstring>
#include <span>

// Every engine's factory, in the registry's order: each makes a new screen of its engine.
std::span<EkranCwiczenia *(*const)()> FabrykiEkranowSilnikow();

// From now on each row's screen is made the first time it is reached (the program does this once
// it has made the screens the exercise screens reach).
void PrzygotujEkranySilnikow();
// The screen of a row: made on the first reach, then the same one; nothing before
// PrzygotujEkranySilnikow() or after ZwolnijEkranySilnikow().
EkranCwiczenia *EkranSilnika(size_t wiersz);
// The screen of a row if it has been made, without making it.
EkranCwiczenia *ZrobionyEkranSilnika(size_t wiersz);
// Destroys the screens made, the last row first, while the screens they use are still there;
// until it prepares them again, no screen is made.
void ZwolnijEkranySilnikow();

// The screen of the engine whose screen class is Ekran, found by the class its row's frame
// names; nothing when no row names it.
template <typename Ekran> Ekran *EkranSilnika()
{
    const std::span<const OpisSilnika *const> silniki = Silniki();
    for (size_t i = 0; i < silniki.size(); ++i)
        if (std::strcmp(silniki[i]->ramka().klasa, Ekran::staticMetaObject.className()) == 0) {
            EkranCwiczenia *ekran = EkranSilnika(i);
            Q_ASSERT(!ekran || dynamic_cast<Ekran *>(ekran));
            return dynamic_cast<Ekran *>(ekran);
        }
    return nullptr;
}
