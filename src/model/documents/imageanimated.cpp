#include "model/documents/imageanimated.h"

#include "model/media/imagereaderlimits.h"
#include "model/media/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>

namespace {

// The first picture of the file at path, or a null one when the file is refused or does not
// decode; turned upright as the reader does by default unless the stored orientation is asked for.
QImage readFirstPicture(const QString &path, const QByteArray &format, bool keepOrientation)
{
    ImageReaderLimits::apply();
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    QImageReader reader(&file, format);
    if (keepOrientation)
        reader.setAutoTransform(false);
    if (!ImageReaderLimits::allowsDeclaredSize(reader, path))
        return {};
    return reader.read();
}

} // namespace

ImageAnimated::ImageAnimated(std::unique_ptr<MediaFileInfo> info)
    : Image(std::move(info))
{
}

ImageAnimated::ImageAnimated(const QString &path)
    : Image(path)
{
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
    // The movie reads a file opened here and owned by it: a FIFO or device in the file's place
    // is refused, as is a source declaring a picture too big to read, and leaves an empty movie.
    auto *file = new QFile(movie.get());
    if (!openRegularFile(*file, m_path))
        return movie;
    const QByteArray format = m_info->format().toUtf8();
    {
        QImageReader header(file, format);
        if (!ImageReaderLimits::allowsDeclaredSize(header, m_path))
            return movie;
    }
    if (!file->seek(0))
        return movie;
    movie->setDevice(file);
    movie->setFormat(format);
    movie->jumpToFrame(0);
    return movie;
}

void ImageAnimated::loadMovie()
{
    dropMovie();
    std::unique_ptr<QMovie> movie = createMovie();
    m_frameSize = movie->frameRect().size();
    m_frameCount = qMax(0, movie->frameCount());
    if (!movie->isValid() || m_frameSize.isEmpty())
        m_loadError = QStringLiteral("decoder error: %1").arg(movie->lastErrorString());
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
    return std::make_unique<QPixmap>(
        QPixmap::fromImage(readFirstPicture(m_path, m_info->format().toUtf8(), false)));
}

std::shared_ptr<const QImage> ImageAnimated::currentImage() const
{
    return std::make_shared<const QImage>(
        readFirstPicture(m_path, m_info->format().toUtf8(), true));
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
