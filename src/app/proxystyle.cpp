#include "app/proxystyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The gap between a button's icon and its text, as the push button's size hint counts it.
constexpr int kIconSpacing = 4;

} // namespace

void ProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    if (element == QStyle::PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProxyStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft
        || button->icon.isNull() || button->text.isEmpty()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The base style mirrors the icon's place but leaves the text at the button's far left edge,
    // where a word whose first letter reaches out (the Arabic "Cancel") is cut by the frame. Here
    // icon and text form one centred group, the icon on the right, as the left-to-right label
    // mirrored.
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget))
        flags |= Qt::TextHideMnemonic;
    const QIcon::Mode mode = !(button->state & State_Enabled) ? QIcon::Disabled
                             : (button->state & State_HasFocus) ? QIcon::Active
                                                                : QIcon::Normal;
    const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap pixmap = button->icon.pixmap(button->iconSize, ratio, mode, state);
    const QSize iconSize = pixmap.deviceIndependentSize().toSize();
    const QRect area = button->rect;
    const int textWidth = button->fontMetrics.boundingRect(area, flags, button->text).width();
    const int groupWidth = textWidth + kIconSpacing + iconSize.width();
    const int left = area.x() + qMax(0, (area.width() - groupWidth) / 2);
    const QRect iconRect(left + textWidth + kIconSpacing, area.y() + (area.height() - iconSize.height()) / 2,
                         iconSize.width(), iconSize.height());
    // The text ends beside the icon; it is not clipped to its measured width, which a mnemonic
    // in a right-to-left text can make narrower than the text drawn.
    const QRect textRect(area.x(), area.y(), iconRect.left() - kIconSpacing - area.x(), area.height());
    painter->drawPixmap(iconRect, pixmap);
    proxy()->drawItemText(painter, textRect, flags | Qt::AlignRight | Qt::AlignAbsolute | Qt::TextDontClip,
                          button->palette, button->state & State_Enabled, button->text, QPalette::ButtonText);
}
