/*
 * Drives the print command on a real Core with its main window. For each opened file and follow-up
 * action, it checks whether the print dialog appears, the PDF path it proposes, the shape of the
 * picture on the page, and any message shown instead. runPrint polls for the modal dialog while
 * the print action is handled, records what the dialog was given, then closes it. initTestCase
 * writes the fixtures into one temporary folder: two 40 by 30 pictures, a two-frame GIF and a
 * one-page PDF. A separate table checks PrintController::proposedPdfPath on its own.
 */
#include "app/core.h"
#include "app/printcontroller.h"
#include "browsing/folderviewproxy.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "viewing/overlays/floatingmessage.h"
#include "window/mw.h"
#include "window/printdialog.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What the print dialog was given, read while it runs, before it is closed again.
struct SeenDialog {
    bool shown = false;
    QString outputPath;
    QSizeF pictureShape; // the picture's place on an A4 page, fitted
};

} // namespace

// The print command: which documents reach the print dialog, with which picture and which
// proposed PDF name, and what the user is told otherwise.
class PrintCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path(); }

    // Runs the print command, closing the dialog it opens, if any.
    static SeenDialog runPrint(Core &core, ActionManager &actions)
    {
        // The timer fires only while an event loop runs inside the emit below, such as a modal
        // dialog's own loop. If no dialog opens, emit returns and seen keeps shown false.
        SeenDialog seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &core, [&seen, &core] {
            auto *dialog = qobject_cast<PrintDialog *>(QApplication::activeModalWidget());
            // Any other modal widget, or a print dialog not parented to this core's window, is
            // left alone and polled again 5 ms later.
            if (!dialog || dialog->parent() != core.mainWindow())
                return;
            seen.shown = true;
            seen.outputPath = dialog->outputPath();
            // A PDF printer at screen resolution gives a page to fit the picture into, with no
            // real printer needed.
            QPrinter page(QPrinter::ScreenResolution);
            page.setOutputFormat(QPrinter::PdfFormat);
            seen.pictureShape = dialog->getImagePrintRect(&page).size();
            // Closing the dialog ends its loop, so the emit returns with the recorded values.
            dialog->close();
        });
        poll.start();
        emit actions.print();
        return seen;
    }

private slots:
    void initTestCase()
    {
        // Closing the dialog or the windows must not quit the application between test functions.
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        // Both pictures are 40 by 30, so a printed shape of 4:3 means no rotation and 3:4 means a
        // right turn.
        QVERIFY(Fixtures::patternImage(40, 30).save(m_dir.filePath(QStringLiteral("a.b.png"))));
        QVERIFY(Fixtures::patternImage(40, 30).save(m_dir.filePath(QStringLiteral("plain.png"))));
        // Needed only from here on, because the GIF is made with the external convert tool.
        REQUIRE_TOOL(QStringLiteral("convert"));
        QVERIFY(Fixtures::makeGif(m_dir.filePath(QStringLiteral("moving.gif")), QSize(16, 16),
                                  {QStringLiteral("red"), QStringLiteral("blue")}));
        // A one-page PDF written by Qt itself, as a document that is not a static image.
        QPdfWriter writer(m_dir.filePath(QStringLiteral("doc.pdf")));
        QPainter painter(&writer);
        QVERIFY(painter.isActive());
        painter.drawText(200, 400, QStringLiteral("Page 1"));
        QVERIFY(painter.end());
    }

    void printChecks_data()
    {
        QTest::addColumn<QString>("open");     // a file of the folder, or "" for the folder page
        QTest::addColumn<QString>("then");     // "", "document view" or "rotate"
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("proposed"); // the PDF name proposed
        QTest::addColumn<QSizeF>("shape");     // the picture's width to height, as printed
        // The folder page rows expect neither a dialog nor a message, even with a file selected.
        QTest::newRow("folder page") << "" << "" << false << "" << "" << QSizeF();
        QTest::newRow("folder page, file selected") << "" << "select" << false << "" << "" << QSizeF();
        // Switching to the document view with no document loaded gives a message instead of a
        // dialog.
        QTest::newRow("no document") << "" << "document view" << false << "Could not open image"
                                     << "" << QSizeF();
        QTest::newRow("animation") << "moving.gif" << "" << false << "Can only print static images"
                                   << "" << QSizeF();
        QTest::newRow("PDF") << "doc.pdf" << "" << false << "Can only print static images" << ""
                             << QSizeF();
        QTest::newRow("still image, two dots") << "a.b.png" << "" << true << "" << "a.b.pdf"
                                               << QSizeF(4, 3);
        QTest::newRow("still image") << "plain.png" << "" << true << "" << "plain.pdf" << QSizeF(4, 3);
        // An unsaved right rotation turns 4:3 into 3:4, so the printed picture follows the
        // displayed one.
        QTest::newRow("unsaved edit prints as shown") << "plain.png" << "rotate" << true << ""
                                                      << "plain.pdf" << QSizeF(3, 4);
    }
    void printChecks()
    {
        QFETCH(QString, open);
        QFETCH(QString, then);
        QFETCH(bool, dialog);
        QFETCH(QString, message);
        QFETCH(QString, proposed);
        QFETCH(QSizeF, shape);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        // An empty open column loads the folder itself, which shows the folder page.
        core.loadPath(open.isEmpty() ? folder() : m_dir.filePath(open));
        QVERIFY(!core.model()->isEmpty());
        if (then == QLatin1String("document view"))
            window->enableDocumentView();
        else if (then == QLatin1String("rotate"))
            emit actions.rotateRight();
        else if (then == QLatin1String("select"))
            window->getFolderView()->select(QList<int>{0});
        // Expects view mode 1 for the folder page unless the document view was chosen, and 0
        // otherwise.
        QCOMPARE(window->currentViewMode(), open.isEmpty() && then != QLatin1String("document view") ? 1 : 0);

        const SeenDialog seen = runPrint(core, actions);
        QCOMPARE(seen.shown, dialog);
        const QString shown = shownMessages(*window);
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
        if (dialog) {
            QCOMPARE(seen.outputPath, m_dir.filePath(proposed));
            const double ratio = seen.pictureShape.width() / seen.pictureShape.height();
            // Ratios are compared within 0.01; for example, 40 by 30 gives 1.333.
            QVERIFY2(qAbs(ratio - shape.width() / shape.height()) < 0.01, qPrintable(QString::number(ratio)));
        }
    }

    // The proposed name keeps every dot of the name but the suffix's.
    void proposedPdfPath_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        // The file's folder is replaced by the first argument, and only the last suffix becomes
        // pdf. A name without a suffix gets .pdf appended, and a leading dot is kept.
        QTest::newRow("one dot") << "/p/a.jpg" << "/f/a.pdf";
        QTest::newRow("two dots") << "/p/a.b.jpg" << "/f/a.b.pdf";
        QTest::newRow("no suffix") << "/p/photo" << "/f/photo.pdf";
        QTest::newRow("hidden") << "/p/.x.png" << "/f/.x.pdf";
    }
    void proposedPdfPath()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QCOMPARE(PrintController::proposedPdfPath(QStringLiteral("/f"), file), expected);
    }
};

LUMENO_TEST(PrintCommandTest)
#include "printcommandtest.moc"
