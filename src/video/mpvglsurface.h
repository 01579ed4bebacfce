#pragma once

#include <QOpenGLWidget>

#include <atomic>

struct mpv_handle;
struct mpv_render_context;

// Draws an mpv core's video output with mpv's OpenGL render interface into its own
// framebuffer. The render context is made when the widget first gets its OpenGL context;
// ready() or failed() says how that went.
class MpvGlSurface : public QOpenGLWidget
{
    Q_OBJECT

public:
    MpvGlSurface(mpv_handle *mpv, QWidget *parent);
    ~MpvGlSurface() override;

    bool hasRenderContext() const;

signals:
    void ready();
    void failed();
    // A new video frame has been drawn.
    void frameRendered();

protected:
    void initializeGL() override;
    void paintGL() override;

private slots:
    void onMpvUpdate();

private:
    static void renderUpdateCallback(void *context);
    void render();

    mpv_handle *m_mpv;
    mpv_render_context *m_renderContext = nullptr;
    bool m_frameWaiting = false;
    std::atomic<bool> m_updatePosted{false};
};
