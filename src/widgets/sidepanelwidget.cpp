/*
 * Constructs the base; each subclass supplies its own show slot.
 */
#include "widgets/sidepanelwidget.h"

SidePanelWidget::SidePanelWidget(QWidget *parent)
    : QWidget(parent)
{
}
