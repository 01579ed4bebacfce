/*
 * Sets the attribute while a compositor runs and clears it otherwise.
 */
#include "widgets/translucentwindow.h"

#include "platform/compositor.h"

#include <QWidget>

void setTranslucentWhereComposited(QWidget *window)
{
    window->setAttribute(Qt::WA_TranslucentBackground, compositorRunning());
}
