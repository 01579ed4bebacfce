#pragma once

#include "viewing/overlays/fullscreeninfooverlay.h"

#include <QPointer>

// Keeps the full-screen information line's texts and its wish to be shown until the window's
// deferred set-up creates the line (init), then replays them. The line belongs to its parent
// widget; the holder only watches it.
class FullscreenInfoOverlayHolder
{
public:
    explicit FullscreenInfoOverlayHolder(FloatingWidgetContainer *parent);
    ~FullscreenInfoOverlayHolder();
    FullscreenInfoOverlayHolder(const FullscreenInfoOverlayHolder &) = delete;
    FullscreenInfoOverlayHolder &operator=(const FullscreenInfoOverlayHolder &) = delete;

    // Creates the line with the texts given so far and shows it when a show was asked for.
    void init();
    void show();
    void hide();
    void setInfo(const QString &pos, const QString &name, const QString &info);

    // The line, or null before init.
    FullscreenInfoOverlay *widget() const { return m_overlay; }

private:
    QPointer<FloatingWidgetContainer> m_parent;
    QPointer<FullscreenInfoOverlay> m_overlay;
    bool m_created = false;
    QString m_pos;
    QString m_name;
    QString m_info;
    bool m_showRequested = false;
};
