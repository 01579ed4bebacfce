#include "video/mpvglrenderer.h"

#include "video/logging.h"
#include "video/mpvlibrary.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <mpv/client.h>
#include <mpv/render_gl.h>

namespace {

// The renderer exists only once libmpv was loaded (see IQMPVVideoWidget's constructor).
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

std::unique_ptr<MpvGlRenderer> MpvGlRenderer::create(mpv_handle *handle, UpdateCallback update, void *context)
{
    std::unique_ptr<MpvGlRenderer> renderer(new MpvGlRenderer);
    if (!renderer->m_context.create())
        return nullptr;
    renderer->m_surface.setFormat(renderer->m_context.format());
    renderer->m_surface.create();
    if (!renderer->m_surface.isValid() || !renderer->m_context.makeCurrent(&renderer->m_surface))
        return nullptr;

    mpv_opengl_init_params glInit{getProcAddress, nullptr};
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, apiType},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int result = mpv().mpv_render_context_create(&renderer->m_renderContext, handle, params);
    renderer->m_context.doneCurrent();
    if (result < 0) {
        renderer->m_renderContext = nullptr;
        qCWarning(lcVideo) << "failed to initialize mpv GL context:" << mpv().mpv_error_string(result);
        return nullptr;
    }
    mpv().mpv_render_context_set_update_callback(renderer->m_renderContext, update, context);
    return renderer;
}

MpvGlRenderer::~MpvGlRenderer()
{
    // The render context and the framebuffer go with their OpenGL context current.
    if (!m_context.isValid() || !m_context.makeCurrent(&m_surface))
        return;
    if (m_renderContext) {
        mpv().mpv_render_context_set_update_callback(m_renderContext, nullptr, nullptr);
        mpv().mpv_render_context_free(m_renderContext);
    }
    m_framebuffer.reset();
    m_context.doneCurrent();
}

quint64 MpvGlRenderer::update()
{
    return mpv().mpv_render_context_update(m_renderContext);
}

bool MpvGlRenderer::render(QImage &frame)
{
    const QSize size = frame.size();
    if (size.isEmpty() || frame.format() != QImage::Format_RGBX8888 || !m_context.makeCurrent(&m_surface))
        return false;
    if (!m_framebuffer || m_framebuffer->size() != size)
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(size);
    bool drawn = false;
    if (m_framebuffer->isValid() && m_framebuffer->bind()) {
        // Unflipped, mpv's first row in the framebuffer is the picture's top row, which is the
        // order a picture keeps its lines in.
        mpv_opengl_fbo target{int(m_framebuffer->handle()), size.width(), size.height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &target},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        if (mpv().mpv_render_context_render(m_renderContext, params) >= 0) {
            QOpenGLFunctions *gl = m_context.functions();
            // mpv leaves its own state behind: the framebuffer, a pixel buffer that would take
            // the read, a scissor box.
            m_framebuffer->bind();
            gl->glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
            gl->glDisable(GL_SCISSOR_TEST);
            // mpv leaves alpha as it likes; the picture promises an opaque one.
            gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
            gl->glClearColor(0, 0, 0, 1);
            gl->glClear(GL_COLOR_BUFFER_BIT);
            gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
            gl->glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
            drawn = true;
        }
        m_framebuffer->release();
    }
    m_context.doneCurrent();
    return drawn;
}
