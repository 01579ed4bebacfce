#pragma once

#include <QProxyStyle>

// The application style: the platform's style without focus rectangles, which the program's
// own widgets show focus in their own way, and with the label of a mirrored push button laid out
// as a mirror of the left-to-right one.
class ProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
