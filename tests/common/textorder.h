#pragma once

#include <QString>
#include <Qt>

// The middle of the character at `position` of `text`, in pixels from the left, laid out as one
// line of a paragraph of the given direction: what lies where once bidirectional text is drawn.
qreal drawnAt(const QString &text, int position, Qt::LayoutDirection direction);

// Whether `first` (its first occurrence in `text`) is drawn left of `second`.
bool drawnLeftOf(const QString &text, const QString &first, const QString &second,
                 Qt::LayoutDirection direction);
