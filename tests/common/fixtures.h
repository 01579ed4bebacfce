#pragma once

#include "common/deadlines.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Helpers that make test fixtures with the tools the install script provides.
namespace Fixtures {

// True when the program is on PATH.
bool haveTool(const QString &program);

// Runs a program to completion (at most timeoutMs); true when it exited normally with code 0.
// On failure the program's output is printed with qWarning, so a broken fixture explains itself.
bool runTool(const QString &program, const QStringList &arguments,
             int timeoutMs = Deadlines::kProcess);

// A video made by ffmpeg from a lavfi filter graph ("testsrc=s=64x48:r=10:d=0.5"), written with
// the given output options (codec, pixel format, length, container) to path.
bool makeVideo(const QString &path, const QString &graph, const QStringList &outputOptions = {});

// An endlessly looping GIF made by ImageMagick, one frame of the given size per colour name,
// each shown for 20 ms.
bool makeGif(const QString &path, QSize size, const QStringList &colours);

// Writes a file with the given bytes; true on success.
bool writeFile(const QString &path, const QByteArray &bytes);
// Sets the modification time of a file or folder (a link itself is not changed, its target is).
bool setModificationTime(const QString &path, const QDateTime &time);
// The bytes of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// A w x h picture filled with one colour.
QImage solidImage(int w, int h, const QColor &colour, QImage::Format format = QImage::Format_RGB32);

// A w x h test picture with a gradient and a few coloured blocks, so that orientation,
// cropping and scaling mistakes show.
QImage patternImage(int w, int h, QImage::Format format = QImage::Format_RGB32);

// A printer's colour profile of CMYK data, as small as exiftool and ImageMagick read: its header
// and a white point (what the tests look at is the colour model it names).
QByteArray cmykProfile();

// A w x h picture of gradients under strong noise, the same for the same size: it compresses
// like a detailed photograph, and its codes and coefficients cover a decoder's rare paths.
QImage noisyImage(int w, int h, bool grey = false);

// Black and white pixels at random, the same for the same size. Any drawing that skips pixels
// leaves it as rough as it is; one that averages neighbouring pixels turns it grey.
QImage blackAndWhiteNoise(QSize size);
// The standard deviation of the grey values in area of picture: about 127 for the noise above
// drawn pixel for pixel, much less where neighbouring pixels were averaged.
double greyDeviation(const QImage &picture, QRect area);

// What a widget paints, children included, on a transparent picture of its size.
QImage rendered(QWidget &widget, QImage::Format format = QImage::Format_ARGB32);

// One PNG chunk: the big-endian data length, the type, the data and the CRC of type and data.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data);

// The image written in format (at quality, the writer's default when negative; a JPEG
// progressive where asked), as file bytes.
QByteArray encoded(const QImage &image, const char *format, int quality = -1, bool progressive = false);

// The image written as a JPEG of kind at quality: "baseline" or "progressive" by Qt's writer;
// "arithmetic", "arithmetic progressive" (arithmetic-coded) or "non-interleaved" (a scan for
// each colour component) by cjpeg. Nothing for another kind or where the writer fails.
QByteArray encodedJpeg(const QImage &image, const QString &kind, int quality = 90);

// A little-endian EXIF block (what follows "Exif\0\0" in its JPEG segment) whose first directory
// holds a camera's make and model, the orientation when one is given, the resolution and a date;
// the values longer than four bytes follow the directory. orientationEnd gets where the
// orientation entry ends, or the make's entry where there is none.
QByteArray exifBlock(int orientation, qsizetype *orientationEnd = nullptr);

// exifBlock(pictureOrientation) with the thumbnail's directory (IFD1) linked after its first,
// holding the thumbnail's compression and thumbnailOrientation.
QByteArray exifBlockWithThumbnail(int pictureOrientation, int thumbnailOrientation);

// What the data of a JPEG's EXIF segment starts with, before its block.
extern const QByteArray kExifSignature;

// The data of an XMP segment: the XMP namespace, then a packet that names the program that made
// the file (and no orientation).
QByteArray xmpSegmentData();

// jpeg, which starts with a JFIF segment, with an APP1 segment for each of data put in after
// that segment, in order.
QByteArray withApp1Segments(const QByteArray &jpeg, const QList<QByteArray> &data);

// Where a JPEG's entropy-coded data begins: just past its first scan's header; -1 without one.
qsizetype jpegScanDataStart(const QByteArray &jpeg);

// The JPEG file jpeg (as Qt's writer or cjpeg writes it: a JFIF segment first, its tables next)
// altered as named, or nothing where it cannot be; several alterations, each after the one
// before, are named with "; " between them. Damaged: "cut at 60 %", "cut after its headers",
// "cut between two scans" (before the eighth), "cut inside its last scan", "a marker in its
// data", "a damaged restart interval" (restart markers added by jpegtran, one interval in the
// middle cut short), "its last scan left out" (damaged where that leaves a component without
// data; a progressive picture's last refinement left out is taken as whole). Whole: "a byte
// before a table marker", "bytes between two segments", "a segment longer than its length" (a
// comment whose length leaves most of its text out), "an APP1 segment of length 0" (or 1; or
// "a comment segment", "a line count segment"; libjpeg reads on after the length), "padded
// before its end" (eight zero bytes), "padded before its restart markers" (two before each),
// "data after its end" (a kilobyte), "no end marker", "JFIF revision 2".
QByteArray alteredJpeg(const QByteArray &jpeg, const QString &alteration);

// A PNG that is nothing but a header declaring side x side pixels: a few bytes that would ask a
// decoder for gigabytes.
QByteArray pngDeclaring(quint32 side);

// A PDF file made of the given objects, numbered from 1 with object 1 as the catalogue, and its
// cross-reference table, so that hand-written pages (fractional sizes, odd boxes) can be tested.
QByteArray pdfFromObjects(const QList<QByteArray> &objects);

// Writes an executable shell script at script that stands in for program: it adds a line to
// runsFile, waits until gate exists (when one is given) and then runs program with its own
// arguments and standard input. Counts a helper's runs, and holds one up for as long as a test
// needs. Paths must not hold a single quote.
bool writeCountingWrapper(const QString &script, const QString &program, const QString &runsFile,
                          const QString &gate = QString());
// How many lines file holds; 0 when it is missing.
int lineCount(const QString &file);

} // namespace Fixtures

// Fails the current test when a fixture tool is missing. Every such tool is installed by
// scripts/install-deps.sh, so a missing one means a broken set-up, which must not pass as a
// skipped test in CI. Something genuinely optional is checked by the test itself, with a QSKIP
// that gives the reason.
#define REQUIRE_TOOL(program)                                                                      \
    do {                                                                                           \
        if (!Fixtures::haveTool(program))                                                          \
            QFAIL(qPrintable(QStringLiteral("fixture tool missing: ") + program                    \
                             + QStringLiteral(" (scripts/install-deps.sh installs it)")));         \
    } while (false)
