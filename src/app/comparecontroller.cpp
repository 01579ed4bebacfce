#include "app/comparecontroller.h"

#include "app/logging.h"
#include "model/currentdocument.h"
#include "model/media/imagereaderlimits.h"
#include "model/media/mediafileinfo.h"
#include "model/media/regularfile.h"
#include "viewing/compare/comparewindow.h"
#include "window/windowprompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFuture>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImageReader>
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
    ImageReaderLimits::apply();
    // Opened as the document loader opens a picture: a FIFO or device put in place since the
    // selection was checked is refused instead of holding a pool thread until someone writes.
    QFile file;
    if (!openRegularFile(file, path))
        return QImage();
    // Named as the document loader names it, by its content where that tells and by its suffix
    // otherwise: a camera file is a TIFF file too, and read by content alone it would show the
    // camera's preview instead of the picture, while a picture saved under another kind's name
    // would not read at all by its name.
    QImageReader reader(&file, MediaFileInfo(path).format().toUtf8());
    reader.setAutoTransform(true);
    if (!ImageReaderLimits::allowsDeclaredSize(reader, path))
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcApp) << "Could not read" << path << "for comparison:" << reader.errorString();
    return image;
}

QRect CompareController::windowGeometry(const QRect &available)
{
    const int w = available.width();
    const int h = available.height();
    return QRect(available.x() + w / 6, available.y() + h / 6, 2 * (w / 3), 2 * (h / 3));
}

void CompareController::compare()
{
    const QStringList selected = m_document->selectedPaths();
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

    ++m_pending;
    QFuture<QImage> readA = QtConcurrent::run(m_reader, pathA);
    QFuture<QImage> readB = QtConcurrent::run(m_reader, pathB);
    // The watcher belongs to this controller: when the controller goes first, nothing is
    // delivered to it.
    auto *watcher = new QFutureWatcher<QList<QFuture<QImage>>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, pathA, pathB] {
        watcher->deleteLater();
        --m_pending;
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
    window->show();
    if (screen)
        window->setGeometry(windowGeometry(screen->availableGeometry()));
    emit windowOpened(window);
}
