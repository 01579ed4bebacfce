#include "model/media/video/deviceavio.h"

#include "model/media/video/ffmpeglibraries.h"
#include "model/media/regularfile.h"

#include <QFile>
#include <QIODevice>

namespace {

const FfmpegLibraries &ff()
{
    return *FfmpegLibraries::load();
}

constexpr int kBufferSize = 32768;

int readSource(void *opaque, uint8_t *buffer, int size)
{
    auto *source = static_cast<QIODevice *>(opaque);
    if (!source)
        return AVERROR_EOF;
    const qint64 n = source->read(reinterpret_cast<char *>(buffer), size);
    if (n < 0)
        return AVERROR(EIO);
    // FFmpeg takes 0 for an error: the end is said as such.
    return n == 0 ? AVERROR_EOF : int(n);
}

// FFmpeg wants the position reached (or the size for AVSEEK_SIZE), negative on failure.
int64_t seekSource(void *opaque, int64_t offset, int whence)
{
    auto *source = static_cast<QIODevice *>(opaque);
    if (!source)
        return -1;
    whence &= ~AVSEEK_FORCE;
    qint64 target = -1;
    switch (whence) {
    case AVSEEK_SIZE:
        return source->size();
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = source->pos() + offset;
        break;
    case SEEK_END:
        target = source->size() + offset;
        break;
    default:
        return -1;
    }
    if (target < 0 || !source->seek(target))
        return -1;
    return target;
}

} // namespace

DeviceAvio::DeviceAvio(std::unique_ptr<QIODevice> source)
    : m_source(std::move(source))
{
    if (!m_source || !FfmpegLibraries::load())
        return;
    auto *buffer = static_cast<unsigned char *>(ff().av_malloc(kBufferSize));
    if (!buffer)
        return;
    m_context = ff().avio_alloc_context(buffer, kBufferSize, 0, m_source.get(), &readSource,
                                        nullptr, &seekSource);
    if (!m_context)
        ff().av_freep(&buffer);
}

DeviceAvio::~DeviceAvio()
{
    if (m_context) {
        // The buffer may have been replaced by FFmpeg; the context's is the one to free.
        ff().av_freep(&m_context->buffer);
        ff().avio_context_free(&m_context);
    }
}

std::unique_ptr<DeviceAvio> DeviceAvio::openFile(const QString &path)
{
    if (path.isEmpty() || !FfmpegLibraries::load())
        return nullptr;
    auto file = std::make_unique<QFile>();
    // Refuses FIFOs and devices before FFmpeg sees a byte of them.
    if (!openRegularFile(*file, path))
        return nullptr;
    auto io = std::make_unique<DeviceAvio>(std::move(file));
    if (!io->context())
        return nullptr;
    return io;
}
