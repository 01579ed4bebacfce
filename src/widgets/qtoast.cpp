/*
 * Shows a frameless dialog whose graphics opacity effect is driven by two property animations:
 * StartShowAnimation makes the toast visible and fades the opacity to 1 over 200 ms, and
 * StartHideAnimation fades it to 0 over 1000 ms and then hides it. Each showEvent may place the
 * toast by its relative position. With a positive duration, each showEvent also arms a one-shot
 * timer that starts the fade-out or hides at once. With deleteOnHide, each hideEvent queues the
 * toast's deletion.
 */
#include "widgets/qtoast.h"

#include "widgets/translucentwindow.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int hideDurationMs = 1000;
constexpr int showDurationMs = 200;

// Any negative input becomes the sentinel -1, which showEvent reads as "leave the toast where it
// is", and values above 1 are capped at 1: -0.2 gives -1.0 and 1.5 gives 1.0.
double boundedFraction(double value)
{
    if (value < 0.0)
        return -1.0;
    return value > 1.0 ? 1.0 : value;
}
} // namespace

QToast::QToast(QWidget *parent)
    : QDialog(parent)
{
    // Without a parent the toast is a tool window of its own; with one it is only frameless.
    setWindowFlags(parent ? Qt::FramelessWindowHint : Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setTranslucentWhereComposited(this);

    m_effect = new QGraphicsOpacityEffect(this);
    // The toast starts fully transparent, and in this class only the show animation raises the
    // opacity.
    m_effect->setOpacity(0.0);
    setGraphicsEffect(m_effect);

    // The animations belong to the effect they drive.
    m_hideAnimation = new QPropertyAnimation(m_effect, "opacity", m_effect);
    m_hideAnimation->setObjectName(QStringLiteral("hideAnimation"));
    // No start value is set, so each run fades from whatever opacity the effect has when it
    // starts; a fade-out begun during the fade-in continues from there.
    m_hideAnimation->setEndValue(0.0);
    m_hideAnimation->setDuration(hideDurationMs);
    m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
    // Once faded out the toast hides, which runs hideEvent and, with deleteOnHide, queues its
    // deletion.
    connect(m_hideAnimation, &QPropertyAnimation::finished, this, &QToast::hide);

    m_showAnimation = new QPropertyAnimation(m_effect, "opacity", m_effect);
    m_showAnimation->setObjectName(QStringLiteral("showAnimation"));
    m_showAnimation->setEndValue(1.0);
    m_showAnimation->setDuration(showDurationMs);
    m_showAnimation->setEasingCurve(QEasingCurve::Linear);
}

QToast::~QToast()
{
    // A toast may be deleted from a slot of its own content or animation: both go later.
    for (QPropertyAnimation *animation : {m_hideAnimation, m_showAnimation}) {
        // Disconnected so that nothing the animation emits reaches this toast's slots once it is
        // gone.
        animation->disconnect(this);
        animation->stop();
        // Unparented so that destroying the effect, a child of the toast, does not delete the
        // animations at once while one of their slots may still be running; deleteLater frees them
        // from the event loop instead.
        animation->setParent(nullptr);
        animation->deleteLater();
    }
    if (m_content) {
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
}

void QToast::setContent(QWidget *content)
{
    // A null widget leaves the current content in place.
    if (!content)
        return;
    // Passing the current content again does not delete it; only a different widget makes the old
    // one go.
    if (m_content && m_content != content) {
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_content = content;
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    // The layout is made on first use, with no margins or spacing, so the content fills the toast.
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    box->addWidget(content);
}

void QToast::setDuration(int ms)
{
    m_duration = ms;
}

void QToast::setFadeOut(bool fadeOut)
{
    m_fadeOut = fadeOut;
}

void QToast::setDeleteOnHide(bool deleteOnHide)
{
    m_deleteOnHide = deleteOnHide;
}

void QToast::setRelativePosition(double x, double y)
{
    m_relativeX = boundedFraction(x);
    m_relativeY = boundedFraction(y);
}

void QToast::resetPosition()
{
    m_relativeX = 0.5;
    m_relativeY = 0.5;
}

void QToast::StartShowAnimation()
{
    setVisible(true);
    m_showAnimation->start();
}

void QToast::StartHideAnimation()
{
    m_hideAnimation->start();
}

void QToast::startHideTimer(int ms)
{
    // Zero or negative keeps the toast up. The timer is tied to the toast, so it does nothing once
    // the toast has been destroyed.
    if (ms <= 0)
        return;
    if (m_fadeOut)
        QTimer::singleShot(ms, this, &QToast::StartHideAnimation);
    else
        QTimer::singleShot(ms, this, &QToast::hide);
}

void QToast::showEvent(QShowEvent *event)
{
    // The toast's centre lands at the given fraction of the area: in an 800 x 600 parent at (0.5,
    // 0.5), a 200 x 100 toast moves to (300, 250).
    if (m_relativeX != -1.0 && m_relativeY != -1.0) {
        QSize area;
        if (parentWidget())
            area = parentWidget()->size();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->size();
        move(int(area.width() * m_relativeX - width() * 0.5), int(area.height() * m_relativeY - height() * 0.5));
    }
    QDialog::showEvent(event);
    // Each show with a positive duration arms a new timer.
    if (m_duration > 0)
        startHideTimer(m_duration);
}

void QToast::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // deleteLater rather than delete, because the hide may come from the hide animation's finished
    // signal or from a timer.
    if (m_deleteOnHide)
        deleteLater();
}
