/*
 * Adapts ApngReader to Qt's image-handler interface. Each call first opens the reader on the
 * current device, and the reader parses each device only once. m_index is the frame the next read
 * returns and advances after each read or jump. The delay of the frame just read is cached, so
 * QMovie's delay query right after a read needs no second decode.
 */
#include "imageformats/apng/apngimagehandler.h"

#include "imageformats/apng/apngreader.h"

#include <QImage>
#include <QVariant>

ApngImageHandler::ApngImageHandler()
    : m_reader(std::make_unique<ApngReader>())
{
}

ApngImageHandler::~ApngImageHandler() = default;

bool ApngImageHandler::open() const
{
    return m_reader->openStream(device());
}

bool ApngImageHandler::canRead() const
{
    if (!open())
        return false;
    // The format is set from what the file holds, so a PNG without animation is reported as png.
    const_cast<ApngImageHandler *>(this)->setFormat(m_reader->isAnimated() ? "apng" : "png");
    return uint(m_index) < m_reader->frameCount();
}

bool ApngImageHandler::read(QImage *image)
{
    if (!image || !open())
        return false;
    // Frames are asked for by index; the reader serves kept frames directly or decodes again.
    const ApngReader::ApngFrame frame = m_reader->frameAt(m_index);
    m_lastRead = m_index;
    m_lastDelayMs = frame.delayMs();
    // The index moves on even when the frame fails, so the next read tries the following frame.
    ++m_index;
    *image = frame;
    return !image->isNull();
}

QVariant ApngImageHandler::option(ImageOption option) const
{
    const bool opened = open();
    if (option == Size)
        return opened ? m_reader->size() : QSize(-1, -1);
    if (option == Animation)
        return opened ? m_reader->isAnimated() : true;
    return {};
}

bool ApngImageHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == Animation;
}

bool ApngImageHandler::jumpToNextImage()
{
    if (!open())
        return false;
    ++m_index;
    return uint(m_index) < m_reader->frameCount();
}

bool ApngImageHandler::jumpToImage(int imageNumber)
{
    if (imageNumber < 0 || !open())
        return false;
    m_index = imageNumber;
    return uint(imageNumber) < m_reader->frameCount();
}

int ApngImageHandler::loopCount() const
{
    if (!open() || !m_reader->isAnimated())
        return 0;
    // 0 plays for ever in the file; QMovie says that with -1. Counts beyond int are for ever too.
    const uint plays = m_reader->playCount();
    return plays == 0 || plays > uint(INT_MAX) ? -1 : int(plays);
}

int ApngImageHandler::imageCount() const
{
    return open() ? int(m_reader->frameCount()) : 0;
}

int ApngImageHandler::nextImageDelay() const
{
    if (!open() || m_index <= 0 || uint(m_index) > m_reader->frameCount())
        return 0;
    // The frame just read knows its delay; another one may have to be decoded again.
    if (m_lastRead == m_index - 1)
        return m_lastDelayMs;
    return m_reader->frameAt(m_index - 1).delayMs();
}

int ApngImageHandler::currentImageNumber() const
{
    return uint(m_index) < m_reader->frameCount() ? m_index : -1;
}
