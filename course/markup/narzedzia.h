#pragma once

// Text utilities shared by the painters and loaders of exercise texts.

#include <QString>

// The text before the first blank; the whole text when it has none.
QString PierwszeSlowo(QStringView text);

// The text with a blank put before every recognised inline tag that is glued to the word before
// it, and after every one glued to the word after it, so that each tag becomes a token of its own.
// Tags are matched without regard to case.
QString OddzielZnaczniki(QStringView text);

struct WycietyToken {
    QString token;
    int dlugosc = 0;  // characters consumed, the closing blank or ">" included
};
// The next token of a gap text: "<answer>" (not a recognised tag) becomes prefix + "answer";
// anything else runs to the first blank. A "<" that is never closed is reported and the whole
// text becomes the token.
WycietyToken WytnijToken(QStringView text, QStringView prefix);

// The text without any "<" or ">".
QString UsunNawiasy(QStringView text);

// Where a word's recording lies below the word recordings folder:
// "D_" + its first 2 letters + "\dd_" + its first 3 letters + "\" + the word + ".wav".
QString SciezkaNagraniaSlowa(QStringView word);

// Returns after ms milliseconds; the screens keep painting and timers keep running meanwhile,
// but the learner's clicks and keys are dropped.
void Czekaj(int ms);
