/*
 * Shows mpv's video in a QOpenGLWidget whose render context is made in initializeGL, answered by
 * ready() or failed(), and freed with the OpenGL context current. mpv's update callback, running
 * on mpv's threads, posts one queued onMpvUpdate to the GUI thread. That slot asks mpv what is
 * due, marks a waiting frame and either schedules a repaint or, while minimized, renders at once.
 * render() emits frameRendered() only for a frame mpv announced as new.
 */
#include "video/mpvglsurface.h"

#include "video/logging.h"
#include "video/mpvlibrary.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {

// The player exists only once libmpv was loaded (see IQMPVVideoWidget's constructor).
const MpvLibrary &mpv()
{
    return MpvLibrary::api();
}

void *getProcAddress(void *, const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void *>(context->getProcAddress(name)) : nullptr;
}

} // namespace

MpvGlSurface::MpvGlSurface(mpv_handle *mpv, QWidget *parent)
    : QOpenGLWidget(parent)
    , m_mpv(mpv)
{
    setMouseTracking(true);
}

MpvGlSurface::~MpvGlSurface()
{
    // The render context goes before the core, with its OpenGL context current.
    if (m_renderContext) {
        makeCurrent();
        mpv().mpv_render_context_free(m_renderContext);
        m_renderContext = nullptr;
        doneCurrent();
    }
}

bool MpvGlSurface::hasRenderContext() const
{
    return m_renderContext != nullptr;
}

void MpvGlSurface::initializeGL()
{
    // A later call, as when the widget gets its OpenGL context anew, keeps the render context made
    // by the first.
    if (m_renderContext)
        return;
    mpv_opengl_init_params glInit{getProcAddress, nullptr};
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, apiType},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // mpv looks up OpenGL functions through getProcAddress, which needs a current context, as
    // initializeGL provides.
    const int result = mpv().mpv_render_context_create(&m_renderContext, m_mpv, params);
    if (result < 0) {
        m_renderContext = nullptr;
        qCWarning(lcVideo) << "failed to initialize mpv GL context:"
                           << mpv().mpv_error_string(result);
        emit failed();
        return;
    }
    mpv().mpv_render_context_set_update_callback(m_renderContext, renderUpdateCallback, this);
    emit ready();
}

void MpvGlSurface::paintGL()
{
    if (!m_renderContext) {
        // Without a render context the widget is only cleared to a fixed opaque colour.
        context()->functions()->glClearColor(0x24 / 255.0f, 0x24 / 255.0f, 0x24 / 255.0f, 1.0f);
        context()->functions()->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    render();
}

void MpvGlSurface::render()
{
    const qreal ratio = devicePixelRatioF();
    // Sizes are in device pixels: an 800 by 600 widget at ratio 1.5 gives 1200 by 900.
    mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio),
                       int(height() * ratio), 0};
    // Flipped, since OpenGL counts a framebuffer's rows from the bottom.
    int flipY = 1;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv().mpv_render_context_render(m_renderContext, params);
    if (m_frameWaiting) {
        m_frameWaiting = false;
        emit frameRendered();
    }
}

void MpvGlSurface::renderUpdateCallback(void *context)
{
    // Runs on one of mpv's threads: only hand the news to the GUI thread, once per batch.
    auto *surface = static_cast<MpvGlSurface *>(context);
    // exchange returns the old value, so only the first callback after onMpvUpdate cleared the
    // flag posts.
    if (!surface->m_updatePosted.exchange(true))
        QMetaObject::invokeMethod(surface, "onMpvUpdate", Qt::QueuedConnection);
}

void MpvGlSurface::onMpvUpdate()
{
    // Cleared first, so a callback that arrives while mpv is asked below posts a new update rather
    // than being lost.
    m_updatePosted = false;
    if (!m_renderContext)
        return;
    if (mpv().mpv_render_context_update(m_renderContext) & MPV_RENDER_UPDATE_FRAME)
        m_frameWaiting = true;
    // A minimized window gets no repaints, but mpv waits for its frames to be taken.
    if (window()->isMinimized()) {
        makeCurrent();
        render();
        doneCurrent();
    } else {
        update();
    }
}
