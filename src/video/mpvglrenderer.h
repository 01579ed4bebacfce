#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <memory>

struct mpv_handle;
struct mpv_render_context;
class QOpenGLFramebufferObject;

// Draws an mpv core's video output with mpv's OpenGL render interface into a framebuffer of its
// own, off screen, and reads each frame back as a picture that the player widget paints like
// any other. The window that shows the video stays a raster window: an OpenGL widget joining it
// would have Qt make the whole window anew, as another X window, while keys are on their way.
class MpvGlRenderer
{
public:
    using UpdateCallback = void (*)(void *context);

    // Null where no OpenGL context can be made or mpv cannot render with it; mpv calls
    // `update` (from any of its threads) when it has something new to draw.
    static std::unique_ptr<MpvGlRenderer> create(mpv_handle *mpv, UpdateCallback update, void *context);
    ~MpvGlRenderer();

    MpvGlRenderer(const MpvGlRenderer &) = delete;
    MpvGlRenderer &operator=(const MpvGlRenderer &) = delete;

    // mpv_render_context_update: the MPV_RENDER_UPDATE_* flags of what is due.
    quint64 update();
    // Draws the current frame at the picture's size into the picture (Format_RGBX8888, opaque).
    bool render(QImage &frame);

private:
    MpvGlRenderer() = default;

    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    mpv_render_context *m_renderContext = nullptr;
};
