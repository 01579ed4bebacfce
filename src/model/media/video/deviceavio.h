#pragma once

#include <QString>

#include <memory>

class QIODevice;
struct AVIOContext;

// FFmpeg input through a device the program opened itself, rather than by a name FFmpeg opens:
// what is read is the one file that was checked (a regular file opened once, see
// model/media/regularfile.h) or bytes in memory, never whatever a name leads to later. The
// context reads and seeks the device; it owns both, and frees its buffer as FFmpeg left it.
class DeviceAvio
{
public:
    explicit DeviceAvio(std::unique_ptr<QIODevice> source);
    ~DeviceAvio();
    DeviceAvio(const DeviceAvio &) = delete;
    DeviceAvio &operator=(const DeviceAvio &) = delete;

    // The regular file at path, opened through openRegularFile (one open, no waiting for a FIFO's
    // writer); null, with the refusal logged, for anything else or when FFmpeg has no memory.
    static std::unique_ptr<DeviceAvio> openFile(const QString &path);

    // Null when the context could not be made.
    AVIOContext *context() const { return m_context; }

private:
    std::unique_ptr<QIODevice> m_source;
    AVIOContext *m_context = nullptr;
};
