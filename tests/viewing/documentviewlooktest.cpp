#include "viewing/documentwidget.h"
#include "viewing/mainpanel.h"
#include "viewing/pdfviewer.h"
#include "viewing/viewerwidget.h"
#include "widgets/parentowneddeleter.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "pdffixtures.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps a picture of the window for a person to look at when LUMENO_SHOT_DIR names a folder.
void keepShot(QWidget &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMENO_SHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name);
}

bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// The document view in a real window: a JPEG fitted into it, then a PDF page on black.
class DocumentViewLookTest : public QObject
{
    Q_OBJECT

    ScopedSettings m_settings;
    QTemporaryDir m_dir;

private slots:
    void fittedPictureThenPdf()
    {
        const QString jpeg = m_dir.filePath(QStringLiteral("photo.jpg"));
        const QString pdf = m_dir.filePath(QStringLiteral("paper.pdf"));
        const QImage picture = Fixtures::patternImage(1600, 1000);
        QVERIFY(picture.save(jpeg, "JPEG", 95));
        QVERIFY(PdfFixtures::writePlain(pdf));

        auto *view = new ViewerWidget();
        DocumentWidget page(parentOwned(view));
        page.resize(800, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QPixmap pixmap;
        QVERIFY(pixmap.load(jpeg));
        QVERIFY(view->showImage(std::make_unique<QPixmap>(pixmap)));
        view->showPanelTimed(60000);
        QCoreApplication::processEvents();
        // 1600 x 1000 fills 800 x 500 (the viewer's rectangle may round up by a pixel).
        QTRY_VERIFY(qAbs(view->imageRect().width() - 800) <= 1 && qAbs(view->imageRect().height() - 500) <= 1);
        QVERIFY(view->imageRect().topLeft().manhattanLength() <= 1);
        const QImage shownPicture = page.grab().toImage();
        keepShot(page, QStringLiteral("document-view-jpeg.png"));
        const QPoint middle(400, 150);
        QVERIFY2(near(shownPicture.pixelColor(middle), picture.pixelColor(middle * 2), 40),
                 qPrintable(shownPicture.pixelColor(middle).name() + QLatin1Char(' ')
                            + picture.pixelColor(middle * 2).name()));
        QVERIFY(view->mainPanel()->isVisible());

        QVERIFY(view->showPdf(pdf));
        QTRY_VERIFY(view->pdfViewer()->document()
                    && view->pdfViewer()->document()->status() == QPdfDocument::Status::Ready);
        // The page is drawn by a worker: wait for white in the middle of the page.
        QImage shownPdf;
        QTRY_VERIFY((shownPdf = page.grab().toImage(), shownPdf.pixelColor(400, 200) == QColor(Qt::white)));
        keepShot(page, QStringLiteral("document-view-pdf.png"));
        // Left of the A4 page, fitted to the height, lies the dark gap.
        QVERIFY(near(shownPdf.pixelColor(20, 200), QColor(QStringLiteral("#242424")), 40)
                || near(shownPdf.pixelColor(20, 200), Qt::black, 40));
    }
};

LUMENO_TEST_XVFB(DocumentViewLookTest)
#include "documentviewlooktest.moc"
