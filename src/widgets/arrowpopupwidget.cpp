/*
 * Shows one balloon popup at a time, with an icon, a title and a message, and optionally an arrow
 * pointing at a screen point. The static functions track the current popup through a file-level
 * pointer that the destructor clears, so closing by click, by timeout or through closeCurrent
 * leaves no stale pointer. showAt measures the content and picks below or above the anchor, and
 * left- or right-aligned, within the anchor's screen. It then builds the outline that paintEvent
 * fills and starts a timer whose expiry closes the popup unless the cursor is over it.
 */
#include "widgets/arrowpopupwidget.h"

#include "widgets/translucentwindow.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include <algorithm>

namespace {
// The popup most recently created by showPopup, or null; isShown and moveTo read it.
ArrowPopupWidget *currentPopup = nullptr;

// The pixels kept free above or below the balloon body for the arrow.
constexpr int arrowHeight = 8;
// The arrow's base runs from 19 to 35 pixels from its end of the balloon, the tip at 27.
constexpr int arrowBaseNear = 19;
constexpr int arrowTip = 27;
constexpr int arrowBaseFar = 35;
constexpr int defaultTimeoutMs = 10000;
} // namespace

ArrowPopupWidget::ArrowPopupWidget(const QIcon &icon, const QString &title, const QString &message,
                                   QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // Deletion on close runs the destructor, which clears currentPopup.
    setAttribute(Qt::WA_DeleteOnClose);
    setTranslucentWhereComposited(this);

    auto *titleLabel = new QLabel(title, this);
    QFont bold = titleLabel->font();
    bold.setWeight(QFont::Bold);
    titleLabel->setFont(bold);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    titleLabel->setVisible(!title.isEmpty());

    auto *messageLabel = new QLabel(message, this);
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setStyleSheet(QStringLiteral("color:white;"));

    auto *layout = new QGridLayout(this);
    // With an icon, it sits in column 0 and the title in column 1; without one, the title spans
    // two columns. The message always spans three.
    if (!icon.isNull()) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setPixmap(icon.pixmap(18, 18));
        iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        iconLabel->setMargin(2);
        layout->addWidget(iconLabel, 0, 0);
        layout->addWidget(titleLabel, 0, 1);
    } else {
        layout->addWidget(titleLabel, 0, 0, 1, 2);
    }
    layout->addWidget(messageLabel, 1, 0, 1, 3);
    // The widget takes exactly the layout's size hint, so adjustSize in showAt measures the
    // content.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(3, 3, 3, 3);

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QColor(0x47, 0x87, 0xea));
    pal.setBrush(QPalette::All, QPalette::Text, Qt::white);
    setPalette(pal);
}

ArrowPopupWidget::~ArrowPopupWidget()
{
    if (currentPopup == this)
        currentPopup = nullptr;
}

void ArrowPopupWidget::showPopup(const QIcon &icon, const QString &title, const QString &message,
                                 const QPoint &anchor, int timeoutMs, bool withArrow, bool closePrevious,
                                 QWidget *parent)
{
    if (closePrevious)
        closeCurrent();
    // A popup with no text is not shown, though a previous one has already been closed when asked.
    if (title.isEmpty() && message.isEmpty())
        return;
    auto *popup = new ArrowPopupWidget(icon, title, message, parent);
    currentPopup = popup;
    // A negative timeout means the 10-second default; 0 means no timer at all.
    popup->showAt(anchor, timeoutMs < 0 ? defaultTimeoutMs : timeoutMs, withArrow);
}

void ArrowPopupWidget::closeCurrent()
{
    ArrowPopupWidget *popup = currentPopup;
    if (!popup)
        return;
    // The pointer is cleared before delete, so the destructor finds nothing to clear.
    currentPopup = nullptr;
    popup->hide();
    delete popup;
}

bool ArrowPopupWidget::isShown()
{
    return currentPopup != nullptr;
}

void ArrowPopupWidget::moveTo(const QPoint &anchor)
{
    if (!currentPopup)
        return;
    currentPopup->hide();
    // The popup is shown again with its stored timeout, which restarts the timer from the full
    // time.
    currentPopup->showAt(anchor, currentPopup->m_timeoutMs, currentPopup->m_arrow);
}

void ArrowPopupWidget::stopTimer()
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void ArrowPopupWidget::showAt(const QPoint &anchor, int timeoutMs, bool withArrow)
{
    QScreen *screen = QGuiApplication::screenAt(anchor);
    // An anchor that is on no screen leaves the popup unshown.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    m_arrow = withArrow;
    m_timeoutMs = timeoutMs;

    // The margins make room for the arrow on the side that faces the anchor.
    setContentsMargins(4, 11, 4, 3);
    adjustSize();
    const bool below = anchor.y() + height() + arrowHeight <= area.bottom();
    if (!below)
        setContentsMargins(4, 3, 4, 11);
    const int w = width();
    const int h = height();

    int x;
    bool arrowAtRight = false;
    // Left-aligned, the balloon starts 26 px left of the anchor, but no closer than 2 px to the
    // screen's left edge: anchor x 500 gives x 474. Right-aligned, anchor x 1900 with width 200 on
    // a screen whose right edge is 1919 gives right = min(1926, 1917) = 1917 and x 1718.
    if (anchor.x() + w - 17 <= area.right()) {
        x = std::max(anchor.x() - 26, area.left() + 2);
    } else {
        const int right = std::min(anchor.x() + 26, area.right() - 2);
        x = right - w + 1;
        arrowAtRight = true;
    }
    // Below the anchor, the top edge (the arrow's tip) is at the anchor; above it, the bottom edge
    // is.
    const int y = below ? anchor.y() : anchor.y() - h;

    // The balloon leaves the arrow's height free on the anchor side; its corners are arcs of
    // 4 x 4 boxes.
    const QRectF body = below ? QRectF(0.5, arrowHeight + 0.5, w - 1.0, h - arrowHeight - 1.0)
                              : QRectF(0.5, 0.5, w - 1.0, h - arrowHeight - 1.0);
    QPainterPath path;
    path.addRoundedRect(body, 2.0, 2.0);
    if (withArrow) {
        // Right-aligned, the arrow is mirrored: width 200 puts the tip at 173 and the base from
        // 165 to 181.
        const double tip = arrowAtRight ? w - arrowTip : arrowTip;
        const double baseA = arrowAtRight ? w - arrowBaseFar : arrowBaseNear;
        const double baseB = arrowAtRight ? w - arrowBaseNear : arrowBaseFar;
        const double edge = below ? body.top() : body.bottom();
        const double tipY = below ? 0.5 : h - 0.5;
        QPainterPath arrow;
        arrow.moveTo(baseA, edge);
        arrow.lineTo(tip, tipY);
        arrow.lineTo(baseB, edge);
        arrow.closeSubpath();
        // united merges the triangle and the rounded body into one outline, so the pen draws no
        // line where they meet.
        path = path.united(arrow);
    }
    m_path = path;

    move(x, y);
    stopTimer();
    // A timeout of 0 or less starts no timer, so the popup stays until it is clicked or closed.
    if (timeoutMs > 0)
        m_timerId = startTimer(timeoutMs);
    show();
}

void ArrowPopupWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = palette().color(QPalette::Window);
    // The outline is the fill colour lightened to 150 %.
    painter.setPen(QPen(fill.lighter(150), 1));
    painter.setBrush(fill);
    painter.drawPath(m_path);
}

void ArrowPopupWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}

void ArrowPopupWidget::timerEvent(QTimerEvent *event)
{
    // Timers other than the popup's own go to the base class.
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // The timer is killed whether or not the popup closes, so a hovered popup gets no second
    // timeout.
    stopTimer();
    // A popup the user is pointing at stays until it is clicked.
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        close();
}
