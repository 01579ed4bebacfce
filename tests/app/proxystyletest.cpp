#include "app/proxystyle.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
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

    // A mirrored button with an icon shows icon and text as one centred group, the icon on the
    // right: the text does not start at the frame, where its first letter is cut.
    void mirroredButtonCentresItsLabel_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("right to left") << int(Qt::RightToLeft);
        QTest::newRow("left to right") << int(Qt::LeftToRight);
    }
    void mirroredButtonCentresItsLabel()
    {
        QFETCH(int, direction);
        ProxyStyle style(QStringLiteral("Fusion"));
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QPushButton button;
        button.setLayoutDirection(Qt::LayoutDirection(direction));
        // Painted as the button paints itself: a painter that reads in the button's direction.
        QImage image(80, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::LayoutDirection(direction));
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = image.rect();
        option.text = QString::fromUtf8("\u0625\u0644\u063a\u0627\u0621"); // "Cancel" in Arabic
        option.icon = QIcon(red);
        option.iconSize = QSize(16, 16);
        option.palette.setColor(QPalette::ButtonText, Qt::blue);
        style.drawControl(QStyle::CE_PushButtonLabel, &option, &painter, &button);
        painter.end();
        int textLeft = image.width();
        int textRight = -1;
        int iconLeft = image.width();
        int iconRight = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.blue() > 150 && pixel.red() < 120 && pixel.green() < 120) {
                    textLeft = qMin(textLeft, x);
                    textRight = qMax(textRight, x);
                } else if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60) {
                    iconLeft = qMin(iconLeft, x);
                    iconRight = qMax(iconRight, x);
                }
            }
        }
        QVERIFY(textRight >= 0 && iconRight >= 0);
        const bool mirrored = direction == int(Qt::RightToLeft);
        QCOMPARE(iconLeft > textRight, mirrored);
        // The group is centred: about as much room on either side of it.
        const int left = qMin(textLeft, iconLeft);
        const int right = image.width() - 1 - qMax(textRight, iconRight);
        QVERIFY2(left > 4 && std::abs(left - right) < 8,
                 qPrintable(QStringLiteral("room %1 left, %2 right").arg(left).arg(right)));
    }
};

LUMENO_TEST(ProxyStyleTest)
#include "proxystyletest.moc"
