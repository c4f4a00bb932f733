#pragma once

// The pictures of the navigation strip, relative to the program folder. The demo installation
// writes them under these names and ZaladujRysunkiNawigacji reads them from there.

namespace navipanel_pliki {

inline constexpr char Zakladka[] = "Gfx\\navi\\zakladka.bmp";
inline constexpr char ZakladkaNieaktywna[] = "Gfx\\navi\\zakladka_nieaktywna.bmp";
inline constexpr char ZakladkaWybrana[] = "Gfx\\navi\\zakladka_wybrana.bmp";
inline constexpr char PrzewinPrawo[] = "Gfx\\navi\\przewin_prawo.bmp";
inline constexpr char PrzewinLewo[] = "Gfx\\navi\\przewin_lewo.bmp";
inline constexpr char CwiczenieNastepne[] = "Gfx\\navi\\cwicz_nastepne.bmp";
inline constexpr char CwiczeniePoprzednie[] = "Gfx\\navi\\cwicz_poprzednie.bmp";

}  // namespace navipanel_pliki
