/*
 * Draws planar YUV 4:2:0 pictures with OpenGL. setFrame, from any thread, copies a packed picture
 * under the mutex and queues one paint on the GUI thread. paintGL then uploads the three planes as
 * single-channel textures, and a fragment shader turns them into RGB on a quad placed in a
 * letterboxed viewport. A timer also asks for a paint when none has happened for half its
 * interval. The mutex guards the picture, its size, the clear colour and the GL objects; nothing
 * is drawn until initializeGL has linked the program.
 */
#include "video/ffplayer/glyuvwidget.h"

#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QTimer>

#include <cstring>

namespace {

// The timer period; repaintIfIdle skips a tick when a paint began within 40 / 2 = 20 ms.
constexpr int repaintMs = 40;

// The positions pass through unchanged: the quad's vertices are already in clip space, -1 to 1, so
// it fills whatever viewport paintGL sets.
const char *const vertexShader = "attribute vec4 vertexIn;\n"
                                 "attribute vec2 textureIn;\n"
                                 "varying vec2 textureOut;\n"
                                 "void main(void)\n"
                                 "{\n"
                                 "    gl_Position = vertexIn;\n"
                                 "    textureOut = textureIn;\n"
                                 "}\n";

// U and V are read as 0–1 with 128 meaning zero, hence the subtraction of 0.5. GLSL fills mat3
// column by column, so this gives R = Y + 1.13983 V, G = Y − 0.39465 U − 0.58060 V and B = Y +
// 2.03211 U.
const char *const fragmentShader = "varying vec2 textureOut;\n"
                                   "uniform sampler2D tex_y;\n"
                                   "uniform sampler2D tex_u;\n"
                                   "uniform sampler2D tex_v;\n"
                                   "void main(void)\n"
                                   "{\n"
                                   "    vec3 yuv;\n"
                                   "    vec3 rgb;\n"
                                   "    yuv.x = texture2D(tex_y, textureOut).r;\n"
                                   "    yuv.y = texture2D(tex_u, textureOut).r - 0.5;\n"
                                   "    yuv.z = texture2D(tex_v, textureOut).r - 0.5;\n"
                                   "    rgb = mat3(1.0, 1.0, 1.0,\n"
                                   "               0.0, -0.39465, 2.03211,\n"
                                   "               1.13983, -0.58060, 0.0) * yuv;\n"
                                   "    gl_FragColor = vec4(rgb, 1.0);\n"
                                   "}\n";

// For 1920 × 1080 this is 2073600 + 2 × 960 × 540 = 3110400 bytes. An odd size rounds the chroma
// planes down: 5 × 3 gives 15 + 2 × 2 × 1 = 19.
qsizetype packedSize(int width, int height)
{
    return qsizetype(width) * height + 2 * qsizetype(width / 2) * (height / 2);
}

} // namespace

GLYuvWidget::GLYuvWidget(QWidget *parent)
    : QOpenGLWidget(parent), m_vertexBuffer(QOpenGLBuffer::VertexBuffer)
{
    // The widget is the timer's parent and deletes it; the timer starts with the widget, before
    // any picture arrives.
    m_repaintTimer = new QTimer(this);
    connect(m_repaintTimer, &QTimer::timeout, this, &GLYuvWidget::repaintIfIdle);
    m_repaintTimer->start(repaintMs);
}

GLYuvWidget::~GLYuvWidget()
{
    m_repaintTimer->stop();
    // The GL objects are freed with their own context current. m_program is a QObject child and
    // goes with the widget.
    makeCurrent();
    {
        std::lock_guard lock(m_mutex);
        if (m_vertexBuffer.isCreated())
            m_vertexBuffer.destroy();
        delete m_textureY;
        delete m_textureU;
        delete m_textureV;
        m_textureY = m_textureU = m_textureV = nullptr;
    }
    doneCurrent();
}

void GLYuvWidget::setFrame(const uchar *data, int width, int height)
{
    if (!data || width <= 0 || height <= 0)
        return;
    {
        std::lock_guard lock(m_mutex);
        const qsizetype size = packedSize(width, height);
        // Reads packedSize bytes, so data must hold that many. Copying lets the caller reuse its
        // buffer as soon as this returns.
        m_frameBuffer.assign(data, data + size);
        m_frameWidth = width;
        m_frameHeight = height;
    }
    // A picture a frame rate above the repaint interval would otherwise be overwritten unseen.
    // One paint is asked for however many pictures come before the GUI thread takes it.
    if (!m_paintAsked.exchange(true)) {
        // Queued so that update runs on the widget's thread rather than on the caller's.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_paintAsked = false;
                update();
            },
            Qt::QueuedConnection);
    }
}

void GLYuvWidget::repaintIfIdle()
{
    // While pictures come faster than the interval each brings its own paint: another one of
    // the same picture would only take the time of the next.
    if (!m_lastPaint.isValid() || m_lastPaint.elapsed() >= repaintMs / 2)
        update();
}

void GLYuvWidget::setClearColor(const QColor &color)
{
    {
        std::lock_guard lock(m_mutex);
        m_clearColor[0] = float(color.redF());
        m_clearColor[1] = float(color.greenF());
        m_clearColor[2] = float(color.blueF());
    }
    update();
}

void GLYuvWidget::startRepaint()
{
    // Restarts the timer that clearFrame stopped.
    m_repaintTimer->start(repaintMs);
}

void GLYuvWidget::clearFrame()
{
    {
        // The picture is forgotten with its size, so that nothing paints from freed memory.
        std::lock_guard lock(m_mutex);
        m_frameBuffer.clear();
        // shrink_to_fit gives the memory back as well; hasFrame becomes false.
        m_frameBuffer.shrink_to_fit();
        m_frameWidth = m_frameHeight = 0;
    }
    // With no picture there is nothing to refresh until startRepaint.
    m_repaintTimer->stop();
    update();
}

bool GLYuvWidget::hasFrame() const
{
    std::lock_guard lock(m_mutex);
    return !m_frameBuffer.empty();
}

int GLYuvWidget::repaintInterval() const
{
    return m_repaintTimer->interval();
}

// Fits the frame into the view, keeping its aspect ratio and centring it. A view of 1920 × 1080
// with a 640 × 480 frame gives a = 921600 and b = 691200; since a is not smaller, v = 1440 and the
// result is (240, 0, 1440, 1080). An 800 × 800 view with 1920 × 1080 gives (0, 175, 800, 450). The
// products are taken in 64 bits so large sizes cannot overflow int, and any non-positive size
// gives an empty rect.
QRect GLYuvWidget::viewport(QSize viewSize, QSize frameSize)
{
    const qint64 w = viewSize.width();
    const qint64 h = viewSize.height();
    const qint64 fw = frameSize.width();
    const qint64 fh = frameSize.height();
    if (w <= 0 || h <= 0 || fw <= 0 || fh <= 0)
        return QRect();
    const qint64 a = w * fh;
    const qint64 b = h * fw;
    if (a < b) {
        const int v = int(a / fw);
        return QRect(0, int((h - v) / 2), int(w), v);
    }
    const int v = int(b / fh);
    return QRect(int((w - v) / 2), 0, v, int(h));
}

void GLYuvWidget::initializeGL()
{
    initializeOpenGLFunctions();
    // Plane rows are packed at exactly their width. A chroma row 3 bytes wide would otherwise be
    // read as padded to 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The first eight floats are the four clip-space corners and the next eight their texture
    // coordinates. Bottom corners get t = 1, so the first row uploaded appears at the top.
    static const GLfloat vertices[] = {-1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f, -1.0f,
                                       0.0f,  1.0f,  0.0f,  0.0f, 1.0f, 0.0f, 1.0f, 1.0f};
    std::lock_guard lock(m_mutex);
    m_vertexBuffer.create();
    m_vertexBuffer.bind();
    m_vertexBuffer.allocate(vertices, sizeof vertices);
    m_program = new QOpenGLShaderProgram(this);
    m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexShader);
    m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader);
    m_program->bindAttributeLocation("vertexIn", 0);
    m_program->bindAttributeLocation("textureIn", 1);
    m_program->link();
    m_program->bind();
    m_program->enableAttributeArray(0);
    m_program->enableAttributeArray(1);
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 2, 2 * sizeof(GLfloat));
    m_program->setAttributeBuffer(1, GL_FLOAT, 8 * sizeof(GLfloat), 2, 2 * sizeof(GLfloat));
    // The texture objects are made once here; glTexImage2D gives them storage on every paint.
    for (QOpenGLTexture **texture : {&m_textureY, &m_textureU, &m_textureV}) {
        *texture = new QOpenGLTexture(QOpenGLTexture::Target2D);
        (*texture)->create();
    }
}

// Nothing to do here: paintGL works out the viewport from the current size each time.
void GLYuvWidget::resizeGL(int, int) {}

void GLYuvWidget::paintGL()
{
    // Marks when the paint began, for repaintIfIdle.
    m_lastPaint.start();
    std::lock_guard lock(m_mutex);
    glClearColor(m_clearColor[0], m_clearColor[1], m_clearColor[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    // The clear comes first, so a widget with no picture, or one that is not ready, shows the
    // clear colour.
    if (m_frameBuffer.empty() || !m_program || !m_program->isLinked())
        return;
    // glViewport works in device pixels: an 800-wide widget at a ratio of 2.0 is 1600 pixels wide.
    const qreal dpr = devicePixelRatioF();
    const QRect port = viewport(QSize(int(width() * dpr), int(height() * dpr)),
                                QSize(m_frameWidth, m_frameHeight));
    if (port.isEmpty())
        return;
    glViewport(port.x(), port.y(), port.width(), port.height());
    m_program->bind();
    m_vertexBuffer.bind();
    m_program->enableAttributeArray(0);
    m_program->enableAttributeArray(1);
    m_program->setAttributeBuffer(0, GL_FLOAT, 0, 2, 2 * sizeof(GLfloat));
    m_program->setAttributeBuffer(1, GL_FLOAT, 8 * sizeof(GLfloat), 2, 2 * sizeof(GLfloat));
    const int w = m_frameWidth;
    const int h = m_frameHeight;
    const uchar *y = m_frameBuffer.data();
    // These offsets follow the packed layout of setFrame: Y of w × h, then U and V of (w / 2) × (h
    // / 2) each.
    const uchar *u = y + qsizetype(w) * h;
    const uchar *v = u + qsizetype(w / 2) * (h / 2);
    struct Plane {
        QOpenGLTexture *texture;
        const uchar *data;
        int width;
        int height;
        const char *uniform;
    };
    const Plane planes[3] = {{m_textureY, y, w, h, "tex_y"},
                             {m_textureU, u, w / 2, h / 2, "tex_u"},
                             {m_textureV, v, w / 2, h / 2, "tex_v"}};
    for (int i = 0; i < 3; ++i) {
        const Plane &plane = planes[i];
        glActiveTexture(GL_TEXTURE0 + GLenum(i));
        glBindTexture(GL_TEXTURE_2D, plane.texture->textureId());
        // A plane of no rows (a picture one pixel high) is uploaded as one black row.
        static const uchar blank[2] = {128, 128};
        // Half of a height of 1 is 0. The blank value 128 / 255 − 0.5 is almost zero in the
        // shader, so that plane adds no tint.
        const bool empty = plane.width <= 0 || plane.height <= 0;
        // Specifying the texture anew on each paint resizes it to the current frame, so a change
        // of picture size needs nothing else.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, empty ? 1 : plane.width,
                     empty ? 1 : plane.height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
                     empty ? blank : plane.data);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Points each sampler at texture unit i, which is the unit bound in this pass of the loop.
        m_program->setUniformValue(plane.uniform, i);
    }
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glActiveTexture(GL_TEXTURE0);
}
