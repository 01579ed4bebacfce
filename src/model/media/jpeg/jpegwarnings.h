#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

// libjpeg patches over picture data it cannot decode (a file cut short by an interrupted
// download, a bad code, a missing restart marker), warns, and goes on: the rest of the picture
// comes back grey, and a reader built on the library, Qt's among them, reports success. The
// program defines the library's jpeg_std_error itself (every program that links the model
// exports it), so that each error manager made through it, the readers' included, tells the
// watch on its thread of what the library meets.
//
// A watch covers the libjpeg work its own thread does while it lives; watches nest, the inner
// one taking the messages while it lives.
//
// Bytes libjpeg skips before a marker once picture data has begun are damage (the decoder went
// out of step with the data and finished the picture's blocks early, the rows below garbled)
// unless an encoder padded with them (isPadding), and zeros it read as blocks before such bytes
// are damage too (zerosReadAsPicture). To tell, the watch looks at the skipped bytes in the file
// being read: a watch made without the file counts any such bytes as damage.
class JpegWarnings
{
public:
    JpegWarnings();
    // libjpeg reads the file held in bytes from that memory itself (its memory source, or a
    // source handing over slices of it): the skipped bytes are where its source points.
    explicit JpegWarnings(QByteArrayView bytes);
    // libjpeg reads the file, from its start, through device (seekable, outliving the watch), by a
    // source that keeps what it read in a buffer of its own, as Qt's reader does: the skipped
    // bytes are read again from the device, which is left where it was.
    explicit JpegWarnings(QIODevice &device);
    ~JpegWarnings();
    JpegWarnings(const JpegWarnings &) = delete;
    JpegWarnings &operator=(const JpegWarnings &) = delete;

    // libjpeg had to fill in or skip picture data: a data segment that ends early, a bad code, a
    // restart marker missing or out of place, the data ending before the picture is complete or
    // where an arithmetic-coded picture was still being read, a component in no scan, bytes
    // skipped before a marker after picture data has begun that are no encoder's padding, zero
    // bytes read as blocks before those or before the end marker (zerosReadAsPicture). Notes on
    // the headers (an unknown JFIF revision, a bad colour profile) and bytes skipped between the
    // segments before the first scan do not count.
    bool damaged() const { return m_damaged; }
    // The data ended before a row of blocks of the first scan was complete: the file holds no
    // picture.
    bool nothingDecoded() const { return m_nothingDecoded; }
    // The decode came to an end marker where the data may have ended early, and the reader's
    // source does not tell whether the marker was the file's or one it put in where the data
    // ended: a coefficient of a progressive picture not refined to its last bit, or any
    // arithmetic-coded picture (its decoder takes the end of the data for the end of a scan,
    // and fills in the rest without a word). Damage only in the second case: the caller looks
    // at the file (reachesEndMarker).
    bool unfinished() const { return m_unfinished && !m_damaged; }
    // The words for the first damage: libjpeg's, or the program's where libjpeg has none.
    QString message() const { return m_message; }

    // The most bytes an encoder pads the picture data with before a marker other than the end
    // marker (see isPadding).
    static constexpr qsizetype kMaxPaddingBytes = 64;
    // Where the data ends without an end marker of its own: a decoder's source puts one in
    // there, which says nothing of the file.
    static constexpr int kDataEnd = -1;
    // The rule for bytes a decoder skips before marker (its code, or kDataEnd) after picture
    // data has begun, on every path that judges a JPEG whole: they are an encoder's padding, and
    // leave the picture whole, when they are zero bytes, however many before the file's own end
    // marker (every block of the picture has decoded by then), kMaxPaddingBytes at most before
    // any other marker or where the data ends, none before a restart marker (the data of an
    // interval ends exactly where its last block does). Whatever else a decoder skips there is
    // data it had no use for: it went out of step with the data and finished early.
    //
    // Before the end marker no count is taken: libjpeg leaves out of its own the bytes its bit
    // buffer had read ahead (up to 7), which the threaded decoder counts, and with a limit the
    // two would judge alike only where they counted alike. Where the data ends without one, the
    // file may be a download cut short and filled with zeros (which decode as blocks): there
    // the limit stays. Where the skipped bytes follow a scan's data, zeros the decoder read as
    // blocks before them are judged too (zerosReadAsPicture).
    static bool isPadding(int marker, QByteArrayView skipped);
    static bool isRestartMarker(int marker) { return marker >= 0xd0 && marker <= 0xd7; }

    // The most zero bytes at the end of a scan's data that a decoder may read as blocks where
    // zero bytes follow its last block (see zerosReadAsPicture).
    static constexpr qsizetype kMostZerosReadAsPicture = 2;
    // The second rule for zero bytes where a scan's data ends, beside isPadding, on every path
    // that judges a JPEG whole: zeros are padding only where they begin at the end of the
    // picture data. A decoder knows where its last block's bits ended; where whole bytes follow
    // it before the marker (skipped, or read ahead and left unused), all zeros, count is the zero
    // bytes that lead up to that point, which the decoder read as blocks: zero bits are valid
    // short codes in arithmetic coding and in tables whose all-zero code is short, so a tail of
    // the data overwritten with zeros, or a download cut short and filled with them, decodes as
    // flat blocks and finishes the picture early, the zeros left over taken for padding. More
    // than kMostZerosReadAsPicture of them are such a tail: an encoder pads with ones the byte
    // where the data ends, and a picture of its own ends in zero bytes only where its last blocks
    // code as zero bits to a byte's end; an arithmetic decoder, which cannot tell where its last
    // block's bits ended, reads up to two bytes ahead.
    static bool zerosReadAsPicture(qsizetype count) { return count > kMostZerosReadAsPicture; }

    // For libjpeg's messages, at level (below zero a warning, else a trace); not for the program.
    static void noteMessage(void *commonInfo, int level);

private:
    // Where the marker libjpeg found last starts in the file (its first 0xFF), and the marker,
    // kDataEnd where a source put it in where the data ends; at is -1 where the file does not
    // tell. read: libjpeg's source has passed the marker's code (else it is at its first 0xFF).
    struct MarkerPlace {
        qint64 at = -1;
        int marker = 0;
    };
    MarkerPlace markerPlace(const void *decompress, int marker, bool read) const;
    // count bytes of the file from at (fewer where it ends first).
    QByteArray fileBytes(qint64 at, qint64 count) const;
    // Whether the count bytes libjpeg skipped before the marker it just found are padding.
    bool skippedArePadding(const void *decompress, int marker, qint64 count) const;
    // Whether libjpeg read zeros as blocks where the scan's data ends, before the count bytes it
    // skipped and the marker at place (zerosReadAsPicture).
    bool readZerosAsPicture(const void *decompress, MarkerPlace place, qint64 count) const;

    QByteArrayView m_bytes;
    QIODevice *m_device = nullptr;
    JpegWarnings *m_outer = nullptr;
    bool m_damaged = false;
    bool m_nothingDecoded = false;
    bool m_unfinished = false;
    // The reader's source told that the data ended, putting in an end marker of its own.
    bool m_sourceEnded = false;
    // A scan's data has begun and no marker after it has been read yet.
    bool m_inScanData = false;
    QString m_message;
};
