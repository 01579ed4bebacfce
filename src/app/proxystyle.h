#pragma once

#include <QProxyStyle>

// The application style: the platform's style without focus rectangles, which the program's
// own widgets show focus in their own way.
class ProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
