/*
 * Only hands the parent on; what the class offers lies in its signals.
 */
#include "viewing/viewcommandwidget.h"

ViewCommandWidget::ViewCommandWidget(QWidget *parent)
    : FloatingWidgetContainer(parent)
{
}
