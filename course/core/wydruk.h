#pragma once

// The texts of a printed exercise page that do not depend on how it prints: its header, its words
// and its footer (HTML, as the hub's printing takes them).

#include <QString>

// The header of a printed exercise page: the course caption, the paper of the section the
// learner is in (the papers of both levels; a mock test names none) and the exercise title.
QString NaglowekWydruku();
// One word of a printed exercise text followed by its blank; "[FUNT]" prints the pound sign.
QString SlowoWydruku(const QString &slowo);

// The footer that closes every printed page.
QString StopkaWydruku();
