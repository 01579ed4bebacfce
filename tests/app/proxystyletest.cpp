#include "app/proxystyle.h"
#include "common/testregistry.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QTest>

// The application style: no focus rectangles, everything else as the base style draws it.
class ProxyStyleTest : public QObject
{
    Q_OBJECT

    static QImage paint(QStyle &style, QStyle::PrimitiveElement element)
    {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QPushButton button;
        QStyleOptionFocusRect option;
        option.initFrom(&button);
        option.rect = QRect(2, 2, 36, 36);
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        style.drawPrimitive(element, &option, &painter, &button);
        painter.end();
        return image;
    }

    static bool blank(const QImage &image)
    {
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        return image == empty;
    }

private slots:
    void noFocusRectangles()
    {
        ProxyStyle style(QStringLiteral("Fusion"));
        QVERIFY(blank(paint(style, QStyle::PE_FrameFocusRect)));
        // Other elements are drawn as the base style draws them.
        QVERIFY(!blank(paint(style, QStyle::PE_PanelButtonCommand)));
        // The base style itself does draw the focus rectangle that is left out.
        QProxyStyle base(QStringLiteral("Fusion"));
        QVERIFY(!blank(paint(base, QStyle::PE_FrameFocusRect)));
    }
};

LUMENO_TEST(ProxyStyleTest)
#include "proxystyletest.moc"
