// korvanelumeno-pdfcheck: opens a PDF document the way the viewer is about to, draws its first
// page small, and says on one line of standard output what it found:
//
//   ok <page count> <first page width> <first page height>     (sizes in points)
//   password                                                   (locked by a password)
//   damaged                                                    (the PDF library refuses it)
//
// Usage: korvanelumeno-pdfcheck - < document.pdf
//
// The document comes on standard input, never by name: the viewer reads the file once and gives
// the same bytes to this check and to its own PDF library, so that a file swapped after the
// check is not what the viewer opens.
//
// The viewer runs it under a time limit before it opens a PDF itself. The PDF library can loop
// for ever on a hostile file (a page tree that contains itself), and it does all its work behind
// one process-wide lock: inside the viewer such a file would hold a thread for good, stop every
// later PDF and keep the program from quitting. Here it costs a killed process. Nothing but
// Qt PDF is linked, and no GUI platform is loaded, so a start stays cheap.

#include "model/media/imagereaderlimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>
#include <QSizeF>

#include <cerrno>
#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

// The first page is drawn into a box of this many pixels: enough to make the library walk the
// page's content, as the viewer's own drawing will, at almost no cost.
constexpr qreal kProbeSize = 64;

// The viewer kills a helper that runs out of its time limit (10 s). Should the viewer itself die
// first, the helper must not loop on for ever on its own: it ends itself well after that limit.
constexpr unsigned kLifetimeSeconds = 60;

bool drawable(QSizeF size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0
        && size.height() > 0;
}

// The whole of standard input, or false on a read error or when it holds more than the viewer
// ever sends.
bool readInput(QByteArray &bytes)
{
    constexpr qint64 chunk = 1 << 20;
    for (;;) {
        if (bytes.size() > ImageReaderLimits::allocationLimitBytes)
            return false;
        const qsizetype done = bytes.size();
        bytes.resize(done + chunk);
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + done, size_t(chunk));
        if (got < 0 && errno == EINTR) {
            bytes.truncate(done);
            continue;
        }
        bytes.truncate(done + qMax<ssize_t>(got, 0));
        if (got < 0)
            return false;
        if (got == 0)
            return true;
    }
}

int answer(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    alarm(kLifetimeSeconds);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1) != QLatin1String("-")) {
        std::fputs("usage: korvanelumeno-pdfcheck - < document.pdf\n", stderr);
        return 2;
    }
    QByteArray bytes;
    if (!readInput(bytes)) {
        std::fputs("korvanelumeno-pdfcheck: cannot read the document\n", stderr);
        return 2;
    }

    QBuffer input(&bytes);
    input.open(QIODevice::ReadOnly);
    // Declared after its source: the document goes first.
    QPdfDocument document;
    document.load(&input);
    switch (document.error()) {
    case QPdfDocument::Error::None:
        break;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return answer("password");
    default:
        return answer("damaged");
    }

    const QSizeF page = document.pagePointSize(0);
    // The viewer refuses a page without a usable size before drawing it, so only a page it
    // would draw needs drawing here. What matters is that drawing returns: whether it gave a
    // picture, the viewer finds out for itself, as it always has.
    if (document.pageCount() > 0 && drawable(page)) {
        const QSizeF box = page.scaled(kProbeSize, kProbeSize, Qt::KeepAspectRatio);
        document.render(0, QSize(qMax(1, qRound(box.width())), qMax(1, qRound(box.height()))));
    }
    return answer("ok " + QByteArray::number(document.pageCount()) + ' '
                  + QByteArray::number(page.width(), 'g', 17) + ' '
                  + QByteArray::number(page.height(), 'g', 17));
}
