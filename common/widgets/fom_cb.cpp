/*
 * Swaps the check box's picture with its value and tells assistive tools when the value really
 * changes.
 */
#include "common/widgets/fom_cb.h"

#include <QAccessible>

TFOM_Cb::TFOM_Cb(QWidget *parent) : HoverEvents(parent)
{
    setAutoSize(true);
}

void TFOM_Cb::setAktywny(bool aktywny)
{
    setPicture(aktywny ? m_rysunekChecked : m_rysunek);
    const bool zmiana = m_aktywny != aktywny;
    m_aktywny = aktywny;
    if (zmiana && QAccessible::isActive()) {
        // In this event the flag names the state that changed, not its new value; readers ask
        // Zaznaczony(), so m_aktywny is stored first.
        QAccessible::State stan;
        stan.checked = true;
        QAccessibleStateChangeEvent zdarzenie(this, stan);
        QAccessible::updateAccessibility(&zdarzenie);
    }
}
