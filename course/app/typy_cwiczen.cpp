/*
 * Joins the engine registry to the engine screens by row index, so that an exercise type code
 * leads to the screen that runs it.
 */
#include "course/app/typy_cwiczen.h"

#include "course/exercises/ekrany_silnikow.h"
#include "course/exercises/opis_silnika.h"

// The engine registry's rows, read with their screens: a code without a row launches nothing.

EkranCwiczenia *SilnikTypu(int kod)
{
    const std::span<const OpisSilnika *const> silniki = Silniki();
    // The first row holding the code wins.
    for (size_t i = 0; i < silniki.size(); ++i)
        if (silniki[i]->kody.contains(kod))
            return EkranSilnika(i);
    return nullptr;
}

QList<int> KodyTypow()
{
    QList<int> kody;
    for (const OpisSilnika *s : Silniki())
        kody.append(s->kody);
    return kody;
}

QList<EkranCwiczenia *> WszystkieEkranyCwiczen()
{
    QList<EkranCwiczenia *> ekrany;
    // Rows may share a screen, and some may give none; the list takes neither repeats nor nulls.
    for (size_t i = 0; i < Silniki().size(); ++i)
        if (EkranCwiczenia *e = EkranSilnika(i); e && !ekrany.contains(e))
            ekrany.append(e);
    return ekrany;
}
