#include "course/menus/ekrany_informacyjne.h"

#include "common/platform/messages.h"

namespace {

void niedostepne()
{
    platform::Komunikat(QStringLiteral("Ta część kursu nie jest jeszcze dostępna w tej wersji."));
}

}  // namespace

void PokazOProgramie(const QString &, const QString &)
{
    niedostepne();
}
void PokazWyborTestu()
{
    niedostepne();
}
void PokazWyborFilmu()
{
    niedostepne();
}
void PokazInformacjeOEgzaminie()
{
    niedostepne();
}
