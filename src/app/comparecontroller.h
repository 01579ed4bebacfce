#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class CompareWindow;
class CurrentDocument;
class WindowPrompts;

// Opens the first two pictures selected in the folder page side by side, each comparison in a
// window of its own. Both pictures are decoded on the thread pool, in parallel, under the same
// reader limits as every other picture of the program; the window opens once both are in, and
// the GUI thread keeps running meanwhile. Messages are translated in the controller's context.
class CompareController : public QObject
{
    Q_OBJECT

public:
    // Reads one picture; null when it cannot be decoded. Runs on a pool thread.
    using Reader = std::function<QImage(const QString &)>;

    // The pictures are the first two of the folder page's selection; a refusal is told, and the
    // window opens on the screen of the prompts' dialog parent.
    CompareController(CurrentDocument *document, WindowPrompts *prompts,
                      Reader reader = &CompareController::readImageForCompare);
    ~CompareController() override;

    // Compares the first two selected items; fewer than two selected: nothing.
    void compare();
    // Comparisons whose pictures are still being read.
    int pendingCount() const { return m_pending; }

    // A picture read for comparison: its format detected from the content, its orientation
    // applied, refused before decoding when its declared size passes the reader limits.
    static QImage readImageForCompare(const QString &path);
    // Where a compare window opens on a screen with the given available area: a third of its
    // width and height in from the area's own top-left corner, two thirds of its size.
    static QRect windowGeometry(const QRect &available);

signals:
    // A comparison is on screen.
    void windowOpened(CompareWindow *window);

private:
    void open(const QString &pathA, const QImage &imageA, const QString &pathB,
              const QImage &imageB);

    CurrentDocument *m_document;
    WindowPrompts *m_prompts;
    Reader m_reader;
    int m_pending = 0;
};
