/*
 * Finds where characters end up once text is laid out by QTextLayout in a given paragraph
 * direction, and compares their x positions.
 */
#include "common/textorder.h"

#include <QTextLayout>

qreal drawnAt(const QString &text, int position, Qt::LayoutDirection direction)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // The wide line keeps all of text on one line, so x positions are comparable.
    line.setLineWidth(100000);
    layout.endLayout();
    // Averages the cursor x before and after the character, giving its middle whichever way its
    // run flows.
    return (line.cursorToX(position) + line.cursorToX(position + 1)) / 2;
}

bool drawnLeftOf(const QString &text, const QString &first, const QString &second,
                 Qt::LayoutDirection direction)
{
    const int a = text.indexOf(first);
    const int b = text.indexOf(second);
    if (a < 0 || b < 0)
        return false;
    return drawnAt(text, a, direction) < drawnAt(text, b, direction);
}
