#pragma once

#include <QByteArray>

class QIODevice;

#include <tiffio.h>

// libtiff over bytes in memory: a file read from a QByteArray (or through a device), or written
// into one. libtiff's
// warnings and errors go to the model's log rather than to the terminal, and an error makes
// failed() true.
class TiffMemory
{
public:
    // Reads bytes, which must outlive the object.
    explicit TiffMemory(const QByteArray &bytes);
    // Reads through device, which must outlive the object; where it stands afterwards is not
    // kept.
    explicit TiffMemory(QIODevice *device);
    // Writes a new file into *out (emptied first), complete once close() or the destructor ran;
    // mode is libtiff's ("wm"; "b" or "l" for the byte order, "8" for a BigTIFF).
    explicit TiffMemory(QByteArray *out, const char *mode = "wm");
    ~TiffMemory();
    TiffMemory(const TiffMemory &) = delete;
    TiffMemory &operator=(const TiffMemory &) = delete;

    // The open file; null when libtiff refused it.
    TIFF *tiff() const { return m_tiff; }
    // Finishes a written file; false when libtiff could not.
    bool close();
    // libtiff reported an error since the file was opened.
    bool failed() const { return m_failed; }

private:
    friend struct TiffMemoryAccess;
    const QByteArray *m_in = nullptr;
    QIODevice *m_device = nullptr;
    QByteArray *m_out = nullptr;
    toff_t m_position = 0;
    TIFF *m_tiff = nullptr;
    bool m_failed = false;
};
