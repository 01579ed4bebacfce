#pragma once

#include <QByteArray>
#include <QIODevice>

// A JPEG handed to Qt's reader a few hundred bytes a read, from a file or from bytes in memory.
// libjpeg decodes Huffman codes by a fast path while its source holds 512 bytes or more for each
// block of the coding unit, and that path takes a code no table holds for a zero without a word;
// the careful path it keeps to on shorter pieces warns of such a code, and the watch
// (JpegWarnings) hears the damage. Qt's reader gives libjpeg a QBuffer's bytes all at once and a
// file's 4096 at a time, so that whether a bad code was heard would depend on where it fell.
// Read-only, unbuffered and seekable: Qt's reader seeks back over what it did not use.
class JpegFeed : public QIODevice
{
    Q_OBJECT

public:
    // The most one read gives: below the 512 bytes a block at which libjpeg takes its fast path.
    static constexpr qint64 kPiece = 256;

    // The bytes of source (open, seekable, and outliving the feed), from its start.
    explicit JpegFeed(QIODevice &source);
    explicit JpegFeed(const QByteArray &bytes);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QIODevice *m_source = nullptr;
    QByteArray m_bytes;
};
