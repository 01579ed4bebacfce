#include "model/documents/imageanimated.h"

#include "model/media/imagereaderlimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>

ImageAnimated::ImageAnimated(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
    load();
}

ImageAnimated::ImageAnimated(const QString &path)
    : Image(path)
{
    load();
}

ImageAnimated::~ImageAnimated()
{
    dropMovie();
}

void ImageAnimated::load()
{
    if (m_loaded)
        return;
    // A movie that cannot be read still makes a loaded document, of size 0 x 0.
    loadMovie();
    m_loaded = true;
}

std::unique_ptr<QMovie> ImageAnimated::createMovie()
{
    ImageReaderLimits::apply();
    auto movie = std::make_unique<QMovie>();
    movie->setFileName(m_path);
    movie->setFormat(m_info->format().toUtf8());
    movie->jumpToFrame(0);
    return movie;
}

void ImageAnimated::loadMovie()
{
    dropMovie();
    std::unique_ptr<QMovie> movie = createMovie();
    m_frameSize = movie->frameRect().size();
    m_frameCount = qMax(0, movie->frameCount());
    // A QMovie drives its frames with a timer that stays on the thread that made the movie,
    // even when the movie itself is moved. Documents are built on the loader's threads, which
    // run no event loop, so a movie made there would never get past its first frame: off the
    // GUI thread only the measurements are kept, and takeMovie makes the movie on its caller's
    // thread.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || movie->thread() == app->thread())
        m_movie = std::move(movie);
}

void ImageAnimated::dropMovie()
{
    if (!m_movie)
        return;
    QMovie *movie = m_movie.release();
    // The last holder of a document may be another thread than the movie's.
    if (movie->thread() == QThread::currentThread())
        delete movie;
    else
        movie->deleteLater();
}

std::unique_ptr<QMovie> ImageAnimated::takeMovie()
{
    if (m_movie && m_movie->thread() == QThread::currentThread())
        return std::move(m_movie);
    // Taken already, never made (the document was built on a loader thread), or made on
    // another thread: a fresh movie made here belongs to the caller.
    dropMovie();
    return createMovie();
}

std::unique_ptr<QPixmap> ImageAnimated::createPixmap() const
{
    auto pixmap = std::make_unique<QPixmap>();
    pixmap->load(m_path, m_info->format().toUtf8().constData());
    return pixmap;
}

std::shared_ptr<const QImage> ImageAnimated::currentImage() const
{
    ImageReaderLimits::apply();
    QImageReader reader(m_path, m_info->format().toUtf8());
    reader.setAutoTransform(false);
    return std::make_shared<const QImage>(reader.read());
}

int ImageAnimated::height() const
{
    return m_frameSize.height();
}

int ImageAnimated::width() const
{
    return m_frameSize.width();
}

QSize ImageAnimated::size() const
{
    return m_frameSize;
}

bool ImageAnimated::save()
{
    return false;
}

bool ImageAnimated::save(const QString &destPath)
{
    if (!QFile::exists(m_path))
        return false;
    const bool copied = QFile::copy(m_path, destPath);
    if (copied && destPath == m_path)
        m_info->refresh();
    return copied;
}
