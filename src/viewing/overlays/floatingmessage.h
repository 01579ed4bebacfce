#pragma once

#include "widgets/overlaywidget.h"

#include <QFontMetrics>

#include <QTimer>

namespace Ui {
class FloatingMessage;
}

// The small picture beside a floating message's text. Value 5 is not in use; it shows no icon,
// like every kind without a picture.
enum FloatingMessageIcon : int {
    NoIcon = 0,
    IconDirectory = 1,
    IconFirstItem = 2,
    IconLastItem = 3,
    IconSuccess = 4,
    IconError = 6,
};

// The window's short-lived notification: an optional icon and white text, broken into lines no
// wider than most of the window, that fade out after the given time (longer for a long text). A
// new message replaces the shown one at once, so only the last one stays on screen.
class FloatingMessage : public OverlayWidget
{
    Q_OBJECT

public:
    explicit FloatingMessage(FloatingWidgetContainer *parent);
    ~FloatingMessage() override;

    // Shows the text at the bottom centre for the given milliseconds.
    void showMessage(const QString &text, FloatingMessageIcon icon, int duration);
    // Shows the text at the given place; the place stays until the next call sets another one.
    void showMessageAt(const QString &text, FloatingWidgetPosition position, FloatingMessageIcon icon,
                       int duration);

    int duration() const { return m_duration; }
    // The text as given, before it was broken into lines that fit the window.
    QString text() const { return m_text; }
    // Showing (through any QWidget call) starts the hide timer afresh with the current duration.
    void setVisible(bool visible) override;

    // The resource picture of an icon kind; empty for the kinds shown without one.
    static QString iconPath(FloatingMessageIcon icon);
    // text with a line break between words wherever a line would be wider than width pixels in
    // metrics; a single word wider than that breaks where the line ends, between characters.
    static QString wrapped(const QString &text, const QFontMetrics &metrics, int width);

    // A message longer than this many characters stays on screen at least this long per
    // character, up to the longest time a message stays (unless it was asked to stay longer).
    static constexpr int kLongText = 60;
    static constexpr int kMillisecondsPerCharacter = 60;
    static constexpr int kLongestDuration = 30000;

public slots:
    void setText(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void display(const QString &text, FloatingMessageIcon icon, int duration);

    Ui::FloatingMessage *m_ui;
    QTimer *m_hideTimer;
    int m_duration = 700;
    QString m_text;
};
