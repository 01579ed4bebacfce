#pragma once

#include "model/thumbnails/thumbnail.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <memory>

// Small helpers shared by the browsing tests.
namespace BrowsingTest {

// A thumbnail of the given made-for size whose pixmap is w x h pixels.
inline std::shared_ptr<Thumbnail> thumbnail(int size, int w, int h, const QString &name = QStringLiteral("a.jpg"))
{
    auto pixmap = std::make_shared<QPixmap>(w, h);
    pixmap->fill(Qt::darkCyan);
    return std::make_shared<Thumbnail>(name, QStringLiteral("%1x%2").arg(w).arg(h), size, std::move(pixmap));
}

// A mouse event with modifiers, delivered to the view's viewport the way the window does.
inline void mouse(QWidget *viewport, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QApplication::sendEvent(viewport, &event);
}

inline void key(QWidget *widget, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 xkb = 0)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, xkb, 0, 0);
    QApplication::sendEvent(widget, &press);
}

inline void keyRelease(QWidget *widget, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, 0, 0, 0);
    QApplication::sendEvent(widget, &release);
}

} // namespace BrowsingTest
