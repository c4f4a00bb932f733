#include "course/exercises/opis_silnika.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The row of each engine is the first byte of the inputs kept in fuzz/corpus/cwiczenia and of
// the seeds ./run fuzz writes: a row that moves re-targets them all. New engines go at the end.
TEST(Registry, RowsKeepTheirPlaceSoKeptFuzzInputsReachTheSameEngines)
{
    const std::vector<std::string> przypiete{
        "bady",      "dd",         "def",         "dialogi_dd",  "dialogi_odp",
        "mc",        "odkrywanie", "pyt_odp",     "rozumienie",  "tekst_opis",
        "tf",        "ustawianie", "zdania_pyt",  "dial_dymki",  "dialogi",
        "wpis",      "wpis_tab",   "wpisywanie1", "zdania",      "zdania_nagrywanie",
        "gramatyka", "krzyzowka",  "memory",      "prezentacje", "slowka",
        "wisielec",
    };
    const std::span<const OpisSilnika *const> silniki = Silniki();
    ASSERT_GE(silniki.size(), przypiete.size());
    for (size_t i = 0; i < przypiete.size(); ++i)
        EXPECT_EQ(silniki[i]->nazwa, przypiete[i]) << "row " << i;
}

TEST(Registry, EveryRowIsWholeAndEveryTypeCodeHasOneEngine)
{
    std::set<int> kody;
    std::set<std::string> nazwy;
    for (const OpisSilnika *s : Silniki()) {
        SCOPED_TRACE(s->nazwa);
        EXPECT_TRUE(nazwy.insert(s->nazwa).second);
        EXPECT_FALSE(s->kody.isEmpty());
        for (int kod : s->kody) {
            EXPECT_TRUE(kod >= 1 && kod <= 99) << kod;
            EXPECT_TRUE(kody.insert(kod).second) << "type code " << kod << " has two engines";
            EXPECT_EQ(SilnikKodu(kod), s);
        }
        // A row that reads a file names it; one whose items are its texts or nothing names none.
        const bool zPliku =
            s->zrodlo == OpisSilnika::Zrodlo::Plik || s->zrodlo == OpisSilnika::Zrodlo::Blok;
        EXPECT_EQ(s->plik != nullptr, zPliku);
        // Block files are read at launch, item files by their loader at start-up.
        EXPECT_EQ(s->wczytaj != nullptr, s->zrodlo == OpisSilnika::Zrodlo::Plik);
        ASSERT_NE(s->ramka, nullptr);
        EXPECT_NE(std::string(s->ramka().klasa), "");
        EXPECT_NE(s->proba, nullptr);
    }
    EXPECT_EQ(SilnikKodu(99), nullptr);
    EXPECT_EQ(SilnikKodu(0), nullptr);
}

}  // namespace
