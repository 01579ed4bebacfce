/*
 * Writes PDF fixtures: plain A4 files through QPdfWriter, and locked ones by encrypting a plain
 * copy with the qpdf tool.
 */
#include "pdffixtures.h"

#include "common/fixtures.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PdfFixtures {

bool writePlain(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    // newPage is called only between pages, so N pages need N - 1 calls.
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(200, 400, QStringLiteral("Page %1").arg(page + 1));
    }
    return painter.end();
}

bool writeLocked(const QString &path, const QString &password)
{
    const QString plain = path + QStringLiteral(".plain.pdf");
    // The plain copy stays beside the output; qpdf is not run if writing it fails.
    return writePlain(plain)
           && Fixtures::runTool(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), password,
                                                         QStringLiteral("owner-pw"), QStringLiteral("256"),
                                                         QStringLiteral("--"), plain, path});
}

} // namespace PdfFixtures
