// lernika-check DIR: the course checker for authors.
// lernika-check --list-engines: the engine registry, a line per type code:
//   <type code> <row> <engine> <file its items come from, or -> <items|block|list|none>
// (the row is the engine's index in the registry, the fuzzing harness's selector).

#include "course/check/sprawdz_kurs.h"
#include "course/exercises/opis_silnika.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char *rodzaj(OpisSilnika::Zrodlo zrodlo)
{
    switch (zrodlo) {
    case OpisSilnika::Zrodlo::Plik:
        return "items";
    case OpisSilnika::Zrodlo::Blok:
        return "block";
    case OpisSilnika::Zrodlo::Lista:
        return "list";
    case OpisSilnika::Zrodlo::Brak:
        break;
    }
    return "none";
}

void wypiszSilniki()
{
    const std::span<const OpisSilnika *const> silniki = Silniki();
    for (size_t i = 0; i < silniki.size(); ++i) {
        const OpisSilnika &s = *silniki[i];
        const QString plik =
            s.plik ? QString::fromUtf16(s.plik).replace(u'\\', u'/') : QStringLiteral("-");
        for (int kod : s.kody)
            std::printf("%d %zu %s %s %s\n", kod, i, s.nazwa, qPrintable(plik), rodzaj(s.zrodlo));
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() == 2 && app.arguments()[1] == QLatin1String("--list-engines")) {
        wypiszSilniki();
        return 0;
    }
    return sprawdzanie::UruchomSprawdzanie(QStringLiteral("lernika-check"), SprawdzKurs);
}
