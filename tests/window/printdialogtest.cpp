#include "window/printdialog.h"
#include "model/files/savedfile.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture whose left half is red and right half blue, so that a turned or mirrored page shows.
std::shared_ptr<QImage> halves(QSize size)
{
    auto image = std::make_shared<QImage>(size, QImage::Format_RGB32);
    image->fill(Qt::red);
    QPainter painter(image.get());
    painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::blue);
    return image;
}

bool white(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// The bounding box of what is not white on the page.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!white(page.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// The print dialog: the page that the PDF export writes (the picture placed, fitted, the page
// turned, the colour mode), what it remembers from one opening to the next, and how an export
// that cannot be written is refused.
class PrintDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    template<typename T>
    static T *part(PrintDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }

    // Exports through the dialog's "Export PDF" button to path.
    static void exportTo(PrintDialog &dialog, const QString &path)
    {
        dialog.setPathChooser([path](const QString &) { return path; });
        part<QPushButton>(dialog, "exportPdfButton")->click();
    }

    // The first page of the PDF at 72 pixels per inch, one pixel per point.
    QImage renderPage(const QString &pdf)
    {
        const QString base = m_dir.filePath(QStringLiteral("page"));
        QFile::remove(base + QStringLiteral(".png"));
        if (!Fixtures::runTool(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                QStringLiteral("-singlefile"), pdf, base}))
            return {};
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        REQUIRE_TOOL(QStringLiteral("pdftoppm"));
    }

    // The exported page: the picture centred at the top of the printable area of an A4 page,
    // fitted to it when asked or when wider or taller than it, else at one pixel per screen pixel; the
    // page turned for landscape, and the picture neither turned nor mirrored.
    void exportedPage_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("fitToPage");
        QTest::addColumn<bool>("landscapePage");
        QTest::addColumn<bool>("filled"); // the picture spans the printable width or height
        QTest::newRow("portrait picture, fitted") << QSize(100, 300) << true << false << true;
        QTest::newRow("landscape picture, fitted") << QSize(300, 100) << true << false << true;
        QTest::newRow("portrait picture, unfitted") << QSize(100, 300) << false << false << false;
        QTest::newRow("landscape picture, unfitted") << QSize(300, 100) << false << false << false;
        QTest::newRow("wider than the page, unfitted") << QSize(3000, 600) << false << false << true;
        // Narrower than the page but taller: scaled into it too, not cut off at the bottom.
        QTest::newRow("taller than the page, unfitted") << QSize(400, 3000) << false << false << true;
        QTest::newRow("taller than a landscape page, unfitted")
            << QSize(300, 1200) << false << true << true;
        QTest::newRow("portrait picture, landscape page") << QSize(100, 300) << true << true << true;
        QTest::newRow("landscape picture, landscape page, unfitted")
            << QSize(300, 100) << false << true << false;
    }
    void exportedPage()
    {
        QFETCH(QSize, picture);
        QFETCH(bool, fitToPage);
        QFETCH(bool, landscapePage);
        QFETCH(bool, filled);
        ScopedSettings settings;
        const QString pdf = m_dir.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf);
        {
            PrintDialog dialog(nullptr);
            dialog.setImage(halves(picture));
            dialog.setOutputPath(m_dir.filePath(QStringLiteral("proposed.pdf")));
            part<QCheckBox>(dialog, "fitToPageCheckBox")->setChecked(fitToPage);
            part<QRadioButton>(dialog, landscapePage ? "landscape" : "portrait")->setChecked(true);
            part<QRadioButton>(dialog, "color")->setChecked(true);
            QSignalSpy failures(&dialog, &PrintDialog::failed);
            exportTo(dialog, pdf);
            QVERIFY2(failures.isEmpty(), failures.isEmpty() ? "" : qPrintable(failures.first().first().toString()));
        }
        const QImage page = renderPage(pdf);
        QVERIFY(!page.isNull());

        // The printable area of an A4 page as a PDF printer lays it out, in points.
        QPrinter reference(QPrinter::ScreenResolution);
        reference.setOutputFormat(QPrinter::PdfFormat);
        reference.setPageSize(QPageSize(QPageSize::A4));
        reference.setPageOrientation(landscapePage ? QPageLayout::Landscape : QPageLayout::Portrait);
        const QRectF printable = reference.pageLayout().paintRect(QPageLayout::Point);
        const QSizeF full = reference.pageLayout().fullRect(QPageLayout::Point).size();
        QVERIFY(qAbs(page.width() - full.width()) <= 1 && qAbs(page.height() - full.height()) <= 1);
        QCOMPARE(page.width() > page.height(), landscapePage);

        const QRect box = inkBox(page);
        QVERIFY(!box.isEmpty());
        const double tolerance = 2;
        // At the top of the printable area, centred across it.
        QVERIFY2(qAbs(box.top() - printable.top()) <= tolerance, qPrintable(QStringLiteral("top %1").arg(box.top())));
        QVERIFY(qAbs((box.left() - printable.left()) - (printable.right() - box.right() - 1)) <= tolerance);
        // Inside the printable area.
        QVERIFY2(box.bottom() <= printable.bottom() + tolerance,
                 qPrintable(QStringLiteral("bottom %1").arg(box.bottom())));
        // The picture's shape is kept.
        const double shape = double(picture.width()) / picture.height();
        QVERIFY2(qAbs(double(box.width()) / box.height() - shape) < 0.05 * shape,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        if (filled) {
            QVERIFY(qAbs(box.width() - printable.width()) <= tolerance
                    || qAbs(box.height() - printable.height()) <= tolerance);
        } else {
            // One picture pixel to one screen pixel: at the printer's resolution in points.
            const double scale = 72.0 / reference.resolution();
            QVERIFY2(qAbs(box.width() - picture.width() * scale) <= tolerance,
                     qPrintable(QStringLiteral("width %1").arg(box.width())));
        }
        // Red on the left, blue on the right.
        const QRgb left = page.pixel(box.left() + box.width() / 4, box.center().y());
        const QRgb right = page.pixel(box.right() - box.width() / 4, box.center().y());
        QVERIFY(qRed(left) > 200 && qBlue(left) < 60);
        QVERIFY(qBlue(right) > 200 && qRed(right) < 60);
    }

    // "Grayscale" exports grey, "Color" colour; the preview follows.
    void colourMode_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("grayscale") << false;
        QTest::newRow("color") << true;
    }
    void colourMode()
    {
        QFETCH(bool, colour);
        ScopedSettings settings;
        const QString pdf = m_dir.filePath(QStringLiteral("colour.pdf"));
        QFile::remove(pdf);
        QImage preview;
        {
            PrintDialog dialog(nullptr);
            dialog.setImage(halves(QSize(200, 100)));
            dialog.setOutputPath(pdf);
            part<QRadioButton>(dialog, colour ? "color" : "grayscale")->setChecked(true);
            preview = part<QLabel>(dialog, "previewLabel")->pixmap().toImage();
            exportTo(dialog, pdf);
        }
        const QImage page = renderPage(pdf);
        const QRect box = inkBox(page);
        QVERIFY(!box.isEmpty());
        const QRgb left = page.pixel(box.left() + box.width() / 4, box.center().y());
        const bool grey = qRed(left) == qGreen(left) && qGreen(left) == qBlue(left);
        QCOMPARE(grey, !colour);

        QVERIFY(!preview.isNull());
        const QImage shown = preview.convertToFormat(QImage::Format_RGB32);
        bool anyColour = false;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                anyColour = anyColour || qRed(pixel) != qBlue(pixel);
            }
        QCOMPARE(anyColour, colour);
    }

    // Without a printer the dialog says so, offers the export alone and shows an A4 page.
    void withoutPrinters()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this machine has printers installed");
        ScopedSettings settings;
        settings->setLastPrinter(QStringLiteral("gone"));
        settings->setPrintPdfDefault(true);
        PrintDialog dialog(nullptr);
        dialog.setImage(halves(QSize(50, 50)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(part<QLabel>(dialog, "printerListPlaceholder")->isVisible());
        QVERIFY(!part<QComboBox>(dialog, "printerListComboBox")->isVisible());
        QVERIFY(!part<QPushButton>(dialog, "printButton")->isEnabled());
        QTRY_VERIFY(part<QPushButton>(dialog, "exportPdfButton")->hasFocus());
        const QPixmap page = part<QLabel>(dialog, "previewLabel")->pixmap();
        QVERIFY(!page.isNull());
        // A4 is 210 x 297: the page picture fills the height of its 160 x 160 place.
        const QSizeF logical = page.deviceIndependentSize();
        QCOMPARE(qRound(logical.height()), 160);
        QVERIFY(qAbs(logical.width() - 160 * 210.0 / 297) <= 1);
        // Print does nothing and the dialog closes.
        dialog.print();
        QVERIFY(!dialog.isVisible());
    }

    // Orientation, colour mode, fit to page and the last use of the export are in the state file
    // after the dialog closes, and the next opening after a restart shows them.
    void choicesSurviveARestart()
    {
        ScopedSettings settings;
        const QString pdf = m_dir.filePath(QStringLiteral("remembered.pdf"));
        {
            PrintDialog dialog(nullptr);
            dialog.setImage(halves(QSize(40, 20)));
            dialog.setOutputPath(pdf);
            QVERIFY(part<QRadioButton>(dialog, "portrait")->isChecked());
            QVERIFY(part<QRadioButton>(dialog, "grayscale")->isChecked());
            QVERIFY(part<QCheckBox>(dialog, "fitToPageCheckBox")->isChecked());
            part<QRadioButton>(dialog, "landscape")->setChecked(true);
            part<QRadioButton>(dialog, "color")->setChecked(true);
            part<QCheckBox>(dialog, "fitToPageCheckBox")->setChecked(false);
            exportTo(dialog, pdf);
        }
        settings->sync();
        Settings *restarted = settings.reopen();
        QVERIFY(restarted->printLandscape());
        QVERIFY(restarted->printColor());
        QVERIFY(!restarted->printFitToPage());
        QVERIFY(restarted->printPdfDefault());
        PrintDialog dialog(nullptr);
        QVERIFY(part<QRadioButton>(dialog, "landscape")->isChecked());
        QVERIFY(!part<QRadioButton>(dialog, "portrait")->isChecked());
        QVERIFY(part<QRadioButton>(dialog, "color")->isChecked());
        QVERIFY(!part<QCheckBox>(dialog, "fitToPageCheckBox")->isChecked());
    }

    // Cancelling the file dialog keeps the print dialog open and the proposed name.
    void cancelledExportKeepsTheDialog()
    {
        ScopedSettings settings;
        PrintDialog dialog(nullptr);
        dialog.setImage(halves(QSize(40, 20)));
        dialog.setOutputPath(m_dir.filePath(QStringLiteral("a.b.pdf")));
        dialog.show();
        QStringList proposed;
        dialog.setPathChooser([&proposed](const QString &name) {
            proposed << name;
            return QString();
        });
        part<QPushButton>(dialog, "exportPdfButton")->click();
        part<QPushButton>(dialog, "exportPdfButton")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(proposed, QStringList(2, m_dir.filePath(QStringLiteral("a.b.pdf"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("a.b.pdf"))));
        QVERIFY(!settings->printPdfDefault());
    }

    // An export that cannot be written is reported, leaves nothing behind and does not count as
    // the last use of the export.
    void unwritableExportIsReported_data()
    {
        QTest::addColumn<QString>("target"); // relative to a fresh folder
        QTest::addColumn<QString>("link");   // when set, target is a link to this
        QTest::newRow("missing folder") << "no such folder/out.pdf" << "";
        QTest::newRow("link to nothing") << "out.pdf" << "elsewhere/victim.pdf";
        QTest::newRow("folder in the way") << "out.pdf/" << "";
    }
    void unwritableExportIsReported()
    {
        QFETCH(QString, target);
        QFETCH(QString, link);
        ScopedSettings settings;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("elsewhere")));
        if (target.endsWith(QLatin1Char('/'))) {
            target.chop(1);
            QVERIFY(QDir(folder.path()).mkpath(target));
        }
        const QString path = folder.filePath(target);
        if (!link.isEmpty())
            QVERIFY(QFile::link(folder.filePath(link), path));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        {
            PrintDialog dialog(nullptr);
            dialog.setImage(halves(QSize(40, 20)));
            QSignalSpy failures(&dialog, &PrintDialog::failed);
            exportTo(dialog, path);
            QCOMPARE(failures.size(), 1);
            QVERIFY(failures.first().first().toString().startsWith(QStringLiteral("Could not print: ")));
        }
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        QVERIFY(QDir(folder.filePath(QStringLiteral("elsewhere"))).isEmpty());
        QVERIFY(!settings->printPdfDefault());
    }

    // An export written over a file in place (one with a second link) that fails and cannot put
    // the file back says where its former content is kept.
    void keptCopyOfAFailedExportIsNamed()
    {
        ScopedSettings settings;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
        QVERIFY(Fixtures::writeFile(pdf, "old content"));
        QCOMPARE(::link(QFile::encodeName(pdf).constData(), QFile::encodeName(folder.filePath("second.pdf")).constData()), 0);
        const QString kept = SavedFile::backupPathFor(pdf);
        SavedFile::setFailureInjector([](SavedFile::Step step, const QString &) { return step != SavedFile::Step::Sync; },
                                      ENOSPC);
        const auto noInjector = qScopeGuard([] { SavedFile::setFailureInjector({}); });
        PrintDialog dialog(nullptr);
        dialog.setImage(halves(QSize(40, 20)));
        QSignalSpy failures(&dialog, &PrintDialog::failed);
        exportTo(dialog, pdf);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().first().toString(),
                 QStringLiteral("Could not print: %1 cannot be written; what it held could not be put back and is kept in %2")
                     .arg(pdf, kept));
        QCOMPARE(Fixtures::readFile(kept), QByteArray("old content"));
    }

    // A painter that cannot start on the printer (here, a PDF file that cannot be created) is a
    // failure with its reason, not a finished print.
    void printerThatDoesNotOpenFails()
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_dir.filePath(QStringLiteral("no such folder/out.pdf")));
        QString reason;
        QVERIFY(!PrintDialog::paintImage(&printer, *halves(QSize(10, 10)), QRectF(0, 0, 10, 10), &reason));
        QVERIFY(reason.contains(QStringLiteral("cannot be written")));
    }

    // A file written over keeps its mode and becomes the new document; the question before
    // replacing it is the file dialog's.
    void existingFileKeepsItsMode()
    {
        ScopedSettings settings;
        const QString pdf = m_dir.filePath(QStringLiteral("kept.pdf"));
        QVERIFY(Fixtures::writeFile(pdf, "old content"));
        QVERIFY(::chmod(QFile::encodeName(pdf).constData(), 0640) == 0);
        {
            PrintDialog dialog(nullptr);
            dialog.setImage(halves(QSize(40, 20)));
            exportTo(dialog, pdf);
        }
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(pdf).constData(), &status) == 0);
        QCOMPARE(int(status.st_mode & 07777), 0640);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        QVERIFY(!renderPage(pdf).isNull());
    }
};

LUMENO_TEST(PrintDialogTest)
#include "printdialogtest.moc"
