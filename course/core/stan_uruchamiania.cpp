/*
 * Keeps the one launch state, built on first use, and decodes exercise ids.
 */
#include "course/core/stan_uruchamiania.h"

#include "common/platform/text.h"

StanUruchamiania &Uruchamianie()
{
    static StanUruchamiania stan;
    return stan;
}

int KodTypu(const QString &id)
{
    return platform::toInt(QStringView(id).mid(4, 2)).value_or(0);
}
