/*
 * Draws every number from one shared generator, so seedRandom fixes the sequence of the randomInt
 * calls that follow it.
 */
#include "common/platform/random.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace platform {

namespace {

QRandomGenerator &generator()
{
    static QRandomGenerator g{quint32(QDateTime::currentMSecsSinceEpoch())};
    return g;
}

}  // namespace

int randomInt(int lo, int hi)
{
    // bounded() excludes its argument, hence the + 1: for 1..6 it draws 0..5, then lo is added.
    return lo + int(generator().bounded(quint32(hi - lo + 1)));
}

void seedRandom(quint32 seed)
{
    generator().seed(seed);
}

}  // namespace platform
