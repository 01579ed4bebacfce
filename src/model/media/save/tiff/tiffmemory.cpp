/*
 * Connects libtiff to memory or to a Qt device. TiffMemoryAccess supplies the client procedures
 * passed to TIFFClientOpenExt, and each of them finds its TiffMemory from the handle. A TiffMemory
 * reads from a borrowed byte array or a QIODevice, or writes into an array it clears first, and
 * keeps one position for all reads, writes and seeks. An error that libtiff reports sets m_failed.
 * close flushes a file being written and returns whether nothing failed; the destructor calls it
 * as well, so calling close earlier is harmless.
 */
#include "model/media/save/tiff/tiffmemory.h"

#include "model/logging.h"

#include <QIODevice>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

struct TiffMemoryAccess {
    static TiffMemory *of(thandle_t handle) { return static_cast<TiffMemory *>(handle); }

    static tmsize_t read(thandle_t handle, void *data, tmsize_t size)
    {
        TiffMemory *file = of(handle);
        // The device is sought to the kept position before each read, since the position lives
        // here, not in the device.
        if (file->m_device) {
            if (size < 0 || file->m_position > toff_t(std::numeric_limits<qint64>::max())
                || !file->m_device->seek(qint64(file->m_position)))
                return -1;
            const qint64 count = file->m_device->read(static_cast<char *>(data), qint64(size));
            // A failed read (-1) leaves the position unchanged.
            if (count > 0)
                file->m_position += toff_t(count);
            return tmsize_t(count);
        }
        // A file being written is read back where libtiff asks (the directory it links to).
        const QByteArray *bytes = file->m_in ? file->m_in : file->m_out;
        if (!bytes || size < 0)
            return -1;
        const auto length = static_cast<toff_t>(bytes->size());
        // Reading at or past the end gives 0 bytes rather than an error.
        if (file->m_position >= length)
            return 0;
        // Cut to what remains: 100 bytes asked at position 90 of 120 give 30.
        const toff_t count = std::min<toff_t>(static_cast<toff_t>(size), length - file->m_position);
        std::memcpy(data, bytes->constData() + file->m_position, count);
        file->m_position += count;
        return static_cast<tmsize_t>(count);
    }

    static tmsize_t write(thandle_t handle, void *data, tmsize_t size)
    {
        TiffMemory *file = of(handle);
        // Only a TiffMemory made for writing has an output array; one reading bytes or a device
        // refuses.
        if (!file->m_out || size < 0)
            return -1;
        const toff_t end = file->m_position + static_cast<toff_t>(size);
        // A write ending past half of qsizetype's maximum fails instead of resizing.
        if (end > static_cast<toff_t>(std::numeric_limits<qsizetype>::max() / 2))
            return -1;
        // Writing past the end grows the array with zeros, so a seek beyond the end followed by a
        // write leaves a zero gap.
        if (end > static_cast<toff_t>(file->m_out->size()))
            file->m_out->resize(static_cast<qsizetype>(end), '\0');
        std::memcpy(file->m_out->data() + file->m_position, data, static_cast<size_t>(size));
        file->m_position = end;
        return size;
    }

    static toff_t seek(thandle_t handle, toff_t offset, int whence)
    {
        TiffMemory *file = of(handle);
        const toff_t length = size(handle);
        toff_t base = 0;
        if (whence == SEEK_CUR)
            base = file->m_position;
        else if (whence == SEEK_END)
            base = length;
        // libtiff seeks with unsigned offsets; a negative one from SEEK_CUR or SEEK_END arrives
        // as a huge value and wraps to the place meant.
        file->m_position = base + offset;
        return file->m_position;
    }

    // The client close releases nothing; TiffMemory::close closes the TIFF.
    static int close(thandle_t) { return 0; }

    static toff_t size(thandle_t handle)
    {
        TiffMemory *file = of(handle);
        if (file->m_device)
            return static_cast<toff_t>(std::max<qint64>(file->m_device->size(), 0));
        return file->m_in ? static_cast<toff_t>(file->m_in->size()) : static_cast<toff_t>(file->m_out->size());
    }

    // Returning 0 refuses mapping, so all bytes go through read.
    static int map(thandle_t, void **, toff_t *) { return 0; }
    static void unmap(thandle_t, void *, toff_t) {}

    static int report(TIFF *, void *userData, const char *module, const char *format, va_list args, bool error)
    {
        // A longer message is cut to 511 characters.
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        // libtiff reports some of its warnings through its error handler, saying so first (an
        // ink count it adapts to the inks' names).
        if (error && std::strncmp(text, "Warning", 7) == 0)
            error = false;
        if (error) {
            static_cast<TiffMemory *>(userData)->m_failed = true;
            qCInfo(lcModel, "libtiff: %s: %s", module ? module : "", text);
        } else {
            qCDebug(lcModel, "libtiff: %s: %s", module ? module : "", text);
        }
        return 1;
    }
    static int error(TIFF *tiff, void *userData, const char *module, const char *format, va_list args)
    {
        return report(tiff, userData, module, format, args, true);
    }
    static int warning(TIFF *tiff, void *userData, const char *module, const char *format, va_list args)
    {
        return report(tiff, userData, module, format, args, false);
    }

    static TIFF *open(TiffMemory *file, const char *mode)
    {
        // The handlers get file as their user data, so report can mark that TiffMemory failed; the
        // options are freed as soon as the open returns.
        TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, &error, file);
        TIFFOpenOptionsSetWarningHandlerExtR(options, &warning, file);
        TIFF *tiff = TIFFClientOpenExt("memory", mode, file, &read, &write, &seek, &close, &size, &map,
                                       &unmap, options);
        TIFFOpenOptionsFree(options);
        return tiff;
    }
};

// bytes must outlive this object, which keeps only its address. m_tiff stays null where libtiff
// cannot open the bytes.
TiffMemory::TiffMemory(const QByteArray &bytes)
    : m_in(&bytes)
{
    // "m": the bytes are read through the procedures, never mapped.
    m_tiff = TiffMemoryAccess::open(this, "rm");
}

TiffMemory::TiffMemory(QIODevice *device)
    : m_device(device)
{
    m_tiff = TiffMemoryAccess::open(this, "rm");
}

TiffMemory::TiffMemory(QByteArray *out, const char *mode)
    : m_out(out)
{
    // out is emptied first, so the new file is written from offset 0 with nothing left over from
    // before.
    out->clear();
    m_tiff = TiffMemoryAccess::open(this, mode);
}

TiffMemory::~TiffMemory()
{
    close();
}

bool TiffMemory::close()
{
    if (!m_tiff)
        return !m_failed;
    // A file being written is flushed first, so a failed flush is reported; TIFFClose's own
    // outcome is not checked.
    if (m_out && !TIFFFlush(m_tiff))
        m_failed = true;
    TIFFClose(m_tiff);
    m_tiff = nullptr;
    return !m_failed;
}
