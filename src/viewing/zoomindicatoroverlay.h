#pragma once

#include "widgets/overlaywidget.h"

#include <QFontMetrics>
#include <QLocale>

class QLabel;
class QTimer;

// The zoom percentage in the middle of the view, shown briefly after each scale change. It
// ignores the mouse, so a click on it reaches the image below.
class ZoomIndicatorOverlay : public OverlayWidget
{
    Q_OBJECT

public:
    explicit ZoomIndicatorOverlay(FloatingWidgetContainer *parent);

    // Shows the scale as a whole percentage ("46%" for 0.4567).
    void setScale(double scale);
    // Shows the indicator for the given time, then fades it out; a new call restarts the time
    // at full opacity.
    void showFor(int ms);

    QString text() const;
    void recalculateGeometry() override;

    // The text of a scale in the locale's digits and percent sign: round(scale x 100) with
    // halves away from zero, then "%" ("46%", Arabic "٤٦٪").
    static QString scaleText(double scale, const QLocale &locale = QLocale());

private:
    QLabel *m_label = nullptr;
    QTimer *m_hideTimer = nullptr;
    QFontMetrics m_fontMetrics;
};
