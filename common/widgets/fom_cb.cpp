/*
 * Swaps the shown picture with the active state; a newly set picture appears at the next
 * setAktywny.
 */
#include "common/widgets/fom_cb.h"

TFOM_Cb::TFOM_Cb(QWidget *parent) : HoverEvents(parent)
{
    setAutoSize(true);
}

void TFOM_Cb::setAktywny(bool aktywny)
{
    setPicture(aktywny ? m_rysunekChecked : m_rysunek);
    m_aktywny = aktywny;
}
