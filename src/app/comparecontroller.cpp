/*
 * Takes the first two paths of the document's selection and checks that both are still images.
 * Each is then decoded with the reader on the global thread pool, and both are awaited through
 * QtFuture::whenAll and a QFutureWatcher owned by the controller. Once both are in, the watcher's
 * handler either reports a failed read or builds a CompareWindow, places it on the screen of the
 * prompts' dialog parent and emits windowOpened. m_pending counts the comparisons between the
 * start of the reads and that handler.
 */
#include "app/comparecontroller.h"

#include "app/logging.h"
#include "model/currentdocument.h"
#include "model/media/mediafileinfo.h"
#include "model/media/stillreader.h"
#include "viewing/compare/comparewindow.h"
#include "window/windowprompts.h"

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

CompareController::CompareController(CurrentDocument *document, WindowPrompts *prompts,
                                     Reader reader)
    : m_document(document)
    , m_prompts(prompts)
    , m_reader(std::move(reader))
{
}

CompareController::~CompareController() = default;

QImage CompareController::readImageForCompare(const QString &path)
{
    // Read as the document loader reads a picture, whole: the same reader, orientation and
    // limits.
    StillReader::Picture picture = StillReader::read(path, MediaFileInfo(path), {});
    // A picture that decoded only in part is not compared.
    if (picture.image.isNull() || picture.damaged) {
        qCWarning(lcApp) << "Could not read" << path << "for comparison:" << picture.error;
        return QImage();
    }
    // Moved out of the local picture, which is not used again.
    return std::move(picture.image);
}

QRect CompareController::windowGeometry(const QRect &available)
{
    const int w = available.width();
    const int h = available.height();
    // Example: an area of 1920×1080 at (0, 0) gives x = 320, y = 180, width 1280 and height 720;
    // each integer division rounds down before it is doubled or added.
    return QRect(available.x() + w / 6, available.y() + h / 6, 2 * (w / 3), 2 * (h / 3));
}

void CompareController::compare()
{
    const QStringList selected = m_document->selectedPaths();
    // With more than two selected, only the first two in the selection's order are compared.
    if (selected.size() < 2)
        return;
    const QString pathA = selected.at(0);
    const QString pathB = selected.at(1);
    if (MediaFileInfo(pathA).type() != DocumentKind::StillImage
        || MediaFileInfo(pathB).type() != DocumentKind::StillImage) {
        m_prompts->showError(QCoreApplication::translate(
            "Core", "Comparison mode only supports two static images."));
        return;
    }

    // Raised before the reads start and lowered in the finished handler, so pendingCount stays
    // nonzero until that handler runs.
    ++m_pending;
    QFuture<QImage> readA = QtConcurrent::run(m_reader, pathA);
    QFuture<QImage> readB = QtConcurrent::run(m_reader, pathB);
    // The watcher belongs to this controller: when the controller goes first, nothing is
    // delivered to it.
    auto *watcher = new QFutureWatcher<QList<QFuture<QImage>>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, pathA, pathB] {
        watcher->deleteLater();
        --m_pending;
        // The list holds both futures in the order they were given to whenAll, so at(0) is pathA's
        // read and at(1) is pathB's.
        const QList<QFuture<QImage>> reads = watcher->result();
        const QImage imageA = reads.at(0).result();
        const QImage imageB = reads.at(1).result();
        if (imageA.isNull() || imageB.isNull()) {
            m_prompts->showError(QCoreApplication::translate("Core", "Failed to load images."));
            return;
        }
        open(pathA, imageA, pathB, imageB);
    });
    QList<QFuture<QImage>> reads{readA, readB};
    watcher->setFuture(QtFuture::whenAll(reads.begin(), reads.end()));
}

void CompareController::open(const QString &pathA, const QImage &imageA, const QString &pathB,
                             const QImage &imageB)
{
    auto *window = new CompareWindow();
    window->showImages(pathA, imageA, pathB, imageB);
    // On the screen the main window is on, wherever that screen sits on the desktop.
    const QWidget *parent = m_prompts->dialogParent();
    QScreen *screen = parent ? parent->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The geometry is set after show, and only when some screen was found; with no screen the
    // window keeps the size it opened with.
    window->show();
    if (screen)
        window->setGeometry(windowGeometry(screen->availableGeometry()));
    emit windowOpened(window);
}
