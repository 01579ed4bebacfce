#pragma once

#include <QDialog>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// Frameless message that fades in, stays for its duration and fades out (or vanishes). With a
// relative position it centres itself at that fraction of its parent's size (the primary
// screen's without a parent).
class QToast : public QDialog
{
    Q_OBJECT

public:
    explicit QToast(QWidget *parent = nullptr);
    ~QToast() override;

    // The toast takes the widget; a previous content is released and deleted.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Milliseconds shown before hiding; 0 or less keeps the toast up.
    void setDuration(int ms);
    int duration() const { return m_duration; }
    void setFadeOut(bool fadeOut);
    bool fadeOut() const { return m_fadeOut; }
    void setDeleteOnHide(bool deleteOnHide);
    bool deleteOnHide() const { return m_deleteOnHide; }
    // Fractions in [0, 1]; a value below 0 leaves the toast where it is.
    void setRelativePosition(double x, double y);
    void resetPosition();
    double relativeX() const { return m_relativeX; }
    double relativeY() const { return m_relativeY; }

public slots:
    void StartShowAnimation();
    void StartHideAnimation();
    void startHideTimer(int ms);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_content;
    double m_relativeX = -1.0;
    double m_relativeY = -1.0;
    int m_duration = -1;
    bool m_fadeOut = true;
    bool m_deleteOnHide = false;
    QGraphicsOpacityEffect *m_effect = nullptr;
    QPropertyAnimation *m_hideAnimation = nullptr;
    QPropertyAnimation *m_showAnimation = nullptr;
};
