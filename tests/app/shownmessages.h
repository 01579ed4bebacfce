#pragma once

#include "viewing/overlays/floatingmessage.h"
#include "window/mw.h"

#include <QLabel>
#include <QStringList>

// Every text the window's floating messages hold, as given (before the lines are broken to fit
// the window), joined by "|".
inline QString shownMessages(const MW &window)
{
    QStringList texts;
    for (const FloatingMessage *message : window.findChildren<FloatingMessage *>())
        for (const QLabel *label : message->findChildren<QLabel *>())
            texts << (label->objectName() == QLatin1String("textLabel") ? message->text() : label->text());
    return texts.join(QLatin1Char('|'));
}
