#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QRect>

#include <atomic>
#include <mutex>
#include <vector>

class QOpenGLShaderProgram;
class QOpenGLTexture;
class QTimer;

// Shows one planar YUV 4:2:0 picture, scaled to keep its shape and centred. Each new picture,
// from whichever thread, is painted as soon as the GUI thread gets to it; besides, the widget
// repaints itself every 40 ms unless it has painted in the last 20.
class GLYuvWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    explicit GLYuvWidget(QWidget *parent = nullptr);
    ~GLYuvWidget() override;

    // Copies a packed picture (the Y plane, then U and V of width / 2 x height / 2) of the given
    // size and asks for its paint. Safe on any thread.
    void setFrame(const uchar *data, int width, int height);
    void setClearColor(const QColor &color);
    void startRepaint();
    // Forgets the picture: the widget shows the clear colour until the next one.
    void clearFrame();
    bool hasFrame() const;
    int repaintInterval() const;

    // Where a picture of frameSize is drawn in a view of viewSize (both in device pixels).
    static QRect viewport(QSize viewSize, QSize frameSize);

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int width, int height) override;

private:
    void repaintIfIdle();

    mutable std::mutex m_mutex;
    QOpenGLShaderProgram *m_program = nullptr;
    QOpenGLBuffer m_vertexBuffer;
    QOpenGLTexture *m_textureY = nullptr;
    QOpenGLTexture *m_textureU = nullptr;
    QOpenGLTexture *m_textureV = nullptr;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    std::vector<uchar> m_frameBuffer;
    QTimer *m_repaintTimer = nullptr;
    // When the last paint began (GUI thread only).
    QElapsedTimer m_lastPaint;
    // A paint has been asked for a new picture and not yet scheduled on the GUI thread.
    std::atomic<bool> m_paintAsked{false};
    float m_clearColor[3] = {0.0f, 0.0f, 0.0f};
};
