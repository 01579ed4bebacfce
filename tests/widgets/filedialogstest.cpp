/*
 * Drives the file dialog helpers with Qt's own dialogs, answering each dialog from a timer while
 * the helper's modal loop runs. A DialogAnswer must be built before the helper is called, because
 * its zero-interval timer starts in the constructor and fires only once an event loop runs, which
 * here is the helper's modal one. After it answers, it stops and does not answer again. The tests
 * check the window titles, the offered name filters, the suffix added to a typed name, the folder
 * shown, and that cancelling leaves the caller's path or list as it was.
 */
#include "widgets/filedialogs.h"
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Answers the dialogs that a helper opens: polls the event loop until a visible top-level widget
// of type T appears and hands it to the answer, once.
template<typename T>
class DialogAnswer : public QObject
{
public:
    explicit DialogAnswer(std::function<void(T *)> answer)
        : m_answer(std::move(answer))
    {
        // Each timeout scans every top-level widget; the first visible T found is answered and the
        // scan stops.
        connect(&m_poll, &QTimer::timeout, this, [this]() {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<T *>(widget);
                if (dialog && dialog->isVisible()) {
                    // Stopping before answering keeps any event loop that the answer starts, such
                    // as a question on accept, from running the scan again.
                    m_poll.stop();
                    m_seen = true;
                    m_answer(dialog);
                    return;
                }
            }
        });
        // A zero interval fires on each pass of whatever event loop is running, including the
        // dialog's modal one.
        m_poll.start(0);
    }
    bool seen() const { return m_seen; }

private:
    std::function<void(T *)> m_answer;
    QTimer m_poll;
    bool m_seen = false;
};

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The dialogs must be Qt's own widgets so that the test can fill them in.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void saveDialogSuffix_data()
    {
        QTest::addColumn<QString>("preselected");
        QTest::addColumn<QString>("chosenFilter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // With no filter chosen, the JPEG filter is the default, so "shot" becomes "shot.jpg".
        QTest::newRow("default filter") << "" << "" << "shot" << "shot.jpg";
        QTest::newRow("png chosen") << "" << "PNG image (*.png)" << "shot" << "shot.png";
        QTest::newRow("bmp preselected") << "Windows BMP image (*.bmp)" << "" << "shot"
                                         << "shot.bmp";
        // A suffix already typed is kept as it is, even when it differs from the chosen filter.
        QTest::newRow("typed suffix kept") << "" << "PNG image (*.png)" << "shot.bmp"
                                           << "shot.bmp";
        QTest::newRow("typed other suffix kept") << "" << "" << "shot.webp" << "shot.webp";
        QTest::newRow("a file's own format preselected") << "WEBP image (*.webp)" << "" << "shot" << "shot.webp";
        // When a filter has two patterns, the first gives the suffix: "shot" becomes "shot.tif".
        QTest::newRow("a file's own format of two names") << "TIFF image (*.tif *.tiff)" << "" << "shot" << "shot.tif";
    }
    void saveDialogSuffix()
    {
        QFETCH(QString, preselected);
        QFETCH(QString, chosenFilter);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString title;
        QString shownDirectory;
        QStringList filters;
        // Records the dialog's title, directory and filters before changing anything, then selects
        // a filter only when the row names one.
        DialogAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            shownDirectory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            if (!chosenFilter.isEmpty())
                dialog->selectNameFilter(chosenFilter);
            dialog->selectFile(typed);
            static_cast<QDialog *>(dialog)->accept();
        });
        // A sentinel; an accepted dialog must replace it with the full path inside the temporary
        // folder.
        QString path = QStringLiteral("untouched");
        const int result = showSaveFileDialog(nullptr, path, dir.path(), preselected);
        QVERIFY(answer.seen());
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(path, dir.filePath(expected));
        QCOMPARE(title, QStringLiteral("Save File"));
        QCOMPARE(shownDirectory, QDir(dir.path()).absolutePath());
        // A format of its own is offered beside the three.
        QStringList offered{"JPEG Image (*.jpeg *.jpg)", "PNG image (*.png)", "Windows BMP image (*.bmp)"};
        // For example, preselecting "WEBP image (*.webp)" gives four filters with WEBP last, while
        // preselecting the BMP filter leaves the three unchanged.
        if (!preselected.isEmpty() && !offered.contains(preselected))
            offered << preselected;
        QCOMPARE(filters, offered);
    }

    // Save As offers a copy first in the file's own format where it can be written, in JPEG
    // where it cannot (a PSD), or where its name says JPEG (a 3D photo is one).
    void saveFilterFollowsTheFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        const QString jpeg = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
        QTest::newRow("jpeg") << "/p/a.jpg" << jpeg;
        // Suffixes match regardless of case, as the upper-case MPO and BMP rows show.
        QTest::newRow("3D photo") << "/p/a.MPO" << jpeg;
        QTest::newRow("png") << "/p/a.png" << "PNG image (*.png)";
        QTest::newRow("bmp") << "/p/a.BMP" << "Windows BMP image (*.bmp)";
        QTest::newRow("webp") << "/p/a.webp" << "WEBP image (*.webp)";
        QTest::newRow("tiff") << "/p/a.tif" << "TIFF image (*.tif *.tiff)";
        QTest::newRow("psd") << "/p/a.psd" << jpeg;
        // A name with no suffix falls back to JPEG, like the PSD.
        QTest::newRow("no suffix") << "/p/a" << jpeg;
    }
    void saveFilterFollowsTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QCOMPARE(saveFilterFor(file), filter);
    }

    void saveDialogCancelLeavesPath()
    {
        QTemporaryDir dir;
        DialogAnswer<QFileDialog> answer([](QFileDialog *dialog) {
            dialog->selectFile(QStringLiteral("shot"));
            dialog->reject();
        });
        QString path = QStringLiteral("untouched");
        QCOMPARE(showSaveFileDialog(nullptr, path, dir.path(), QString()), int(QDialog::Rejected));
        QVERIFY(answer.seen());
        // A rejected dialog leaves the path untouched, even though a name was typed.
        QCOMPARE(path, QStringLiteral("untouched"));
    }

    // The name typed without a suffix is saved with the filter's suffix, so the question before
    // replacing a file must be asked about that name.
    void saveDialogAsksBeforeReplacingSuffixedName()
    {
        QTemporaryDir dir;
        // An existing shot.png is the file that the suffixed name would replace.
        QVERIFY(Fixtures::writeFile(dir.filePath(QStringLiteral("shot.png")), "old"));
        // Polls alongside the file dialog's answer until the replace question appears, then
        // confirms it.
        DialogAnswer<QMessageBox> question([](QMessageBox *box) {
            box->button(QMessageBox::Yes)->click();
        });
        DialogAnswer<QFileDialog> answer([](QFileDialog *dialog) {
            dialog->selectNameFilter(QStringLiteral("PNG image (*.png)"));
            // Emitted by hand so that anything listening for the filter change sees the PNG
            // choice.
            emit dialog->filterSelected(QStringLiteral("PNG image (*.png)"));
            dialog->selectFile(QStringLiteral("shot"));
            static_cast<QDialog *>(dialog)->accept();
        });
        QString path;
        QCOMPARE(showSaveFileDialog(nullptr, path, dir.path(), QString()), int(QDialog::Accepted));
        // The question being seen shows it was asked about shot.png, the only existing file.
        QVERIFY(question.seen());
        QCOMPARE(path, dir.filePath(QStringLiteral("shot.png")));
    }

    void openDialogListsReadableFormats()
    {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("one.png"));
        QVERIFY(Fixtures::patternImage(4, 4).save(png));
        QStringList filters;
        QString title;
        DialogAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            dialog->selectFile(QStringLiteral("one.png"));
            static_cast<QDialog *>(dialog)->accept();
        });
        // Replaced as a whole on accept, leaving only the chosen file.
        QStringList paths{QStringLiteral("untouched")};
        QCOMPARE(showOpenFileDialog(nullptr, paths, dir.path(), QFileDialog::ExistingFiles),
                 int(QDialog::Accepted));
        QCOMPARE(paths, QStringList{png});
        QCOMPARE(title, QStringLiteral("Open File"));

        QVERIFY(filters.size() > 1);
        const QString all = filters.takeFirst();
        // The combined filter lists every readable pattern, each followed by a space, so it ends
        // with " )".
        QVERIFY(all.startsWith(QStringLiteral("All Images (*.")));
        QVERIFY(all.endsWith(QStringLiteral(" )")));
        QCOMPARE(all.count(QLatin1Char('(')), 1);
        QVERIFY(all.contains(QStringLiteral("*.png ")));
        QVERIFY(all.contains(QStringLiteral("*.jpeg *.jpg ")));
        // XPM is left out of the combined filter and out of the per-format ones.
        QVERIFY(!all.contains(QStringLiteral("xpm")));
        QVERIFY(filters.contains(QStringLiteral("png (*.png)")));
        QVERIFY(filters.contains(QStringLiteral("jpeg (*.jpeg *.jpg)")));
        for (const QString &filter : filters) {
            QCOMPARE(filter.count(QLatin1Char('(')), 1);
            QVERIFY(filter.endsWith(QLatin1Char(')')));
            QVERIFY(!filter.startsWith(QStringLiteral("xpm")));
        }
        // TIFF support depends on the image plugins present, so its patterns are checked only when
        // its filter is listed.
        if (filters.contains(QStringLiteral("tiff (*.tiff *.tif)")))
            QVERIFY(all.contains(QStringLiteral("*.tiff *.tif ")));
    }

    void chooseDirectoryReturnsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        DialogAnswer<QFileDialog> answer([](QFileDialog *dialog) {
            // Selects the existing sub folder, which the helper must return as a full path.
            dialog->selectFile(QStringLiteral("sub"));
            static_cast<QDialog *>(dialog)->accept();
        });
        QString path;
        QCOMPARE(chooseDirectory(nullptr, path, dir.path()), int(QDialog::Accepted));
        QCOMPARE(path, dir.filePath(QStringLiteral("sub")));

        // The first answer has already stopped its timer, so only this one handles the second
        // dialog.
        DialogAnswer<QFileDialog> cancel([](QFileDialog *dialog) { dialog->reject(); });
        QString untouched = QStringLiteral("untouched");
        QCOMPARE(chooseDirectory(nullptr, untouched, dir.path()), int(QDialog::Rejected));
        QCOMPARE(untouched, QStringLiteral("untouched"));
    }
};

LUMENO_TEST(FileDialogsTest)
#include "filedialogstest.moc"
