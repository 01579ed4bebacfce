/*
 * Drives a centred label that mouse clicks pass through and that shows the zoom percentage.
 * setScale formats the text, sizes the label from font metrics of the application font taken at
 * construction, and re-places the overlay so it stays centred. showFor makes the overlay visible
 * and starts a single-shot timer; its timeout starts the inherited animated hide, which fades over
 * 300 ms.
 */
#include "viewing/zoomindicatoroverlay.h"

#include "core/localetexts.h"

#include "widgets/floatingwidgetcontainer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// The milliseconds the indicator stays before fading, until showFor sets another interval.
constexpr int defaultShowTime = 2000;
constexpr int fadeDuration = 300;
constexpr int minimumLabelWidth = 80;
} // namespace

ZoomIndicatorOverlay::ZoomIndicatorOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_fontMetrics(QApplication::font())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMinimumWidth(120);
    layout->addWidget(m_label);

    m_hideTimer = new QTimer(this);
    m_hideTimer->setObjectName("hideTimer");
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(defaultShowTime);
    connect(m_hideTimer, &QTimer::timeout, this, &OverlayWidget::hideAnimated);

    setPosition(FloatingWidgetPosition::Center);
    setHorizontalMargin(0);
    setVerticalMargin(16);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFadeEnabled(true);
    setFadeDuration(fadeDuration);
    // Without a parent, no container size is set here.
    if (parent)
        setContainerSize(parent->size());
}

QString ZoomIndicatorOverlay::scaleText(double scale, const QLocale &locale)
{
    // A scale of 2.5 gives 250 and 0.4567 gives 46; countText puts the number into the locale's
    // digits.
    return countText(std::llround(scale * 100.0), locale) + locale.percent();
}

void ZoomIndicatorOverlay::setScale(double scale)
{
    const QString text = scaleText(scale);
    m_label->setText(text);
    // The width is the text advance plus 24, but at least 80, and this fixed size replaces the 120
    // minimum set at construction. An advance of 40 gives 80 and an advance of 70 gives 94; the
    // height is the font height plus 12.
    m_label->setFixedSize(std::max(minimumLabelWidth, m_fontMetrics.horizontalAdvance(text) + 24),
                          m_fontMetrics.height() + 12);
    // Placed again at once with the new size, so the text stays centred.
    recalculateGeometry();
}

void ZoomIndicatorOverlay::showFor(int ms)
{
    // Stopping the timer and setting the interval before starting makes every call run the full
    // new time.
    m_hideTimer->stop();
    show();
    m_hideTimer->setInterval(ms);
    m_hideTimer->start();
}

QString ZoomIndicatorOverlay::text() const
{
    return m_label->text();
}

void ZoomIndicatorOverlay::recalculateGeometry()
{
    OverlayWidget::recalculateGeometry();
}
