#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "viewing/imageviewerv2.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

// A damaged picture shows what decoded of it, with a message that says so, and refuses edits; a
// save of a file that could not be read, whole or at all, never reports success.
class DamagedFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_cutPng;

    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    static void open(Core &core, const QString &file)
    {
        core.loadPath(file);
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QTRY_COMPARE(core.currentFilePath(), file);
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(Fixtures::noisyImage(400, 300).save(&buffer, "png"));
        // An interrupted download: the first half of the file.
        m_cutPng = png.left(png.size() / 2);
        QVERIFY(Fixtures::writeFile(path("cut.png"), m_cutPng));
        QVERIFY(Fixtures::writeFile(path("notimage.jpg"), "hello\n"));
    }

    void partShownWithAMessage()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        open(core, path("cut.png"));
        MW *window = core.mainWindow();
        QTRY_COMPARE(window->viewerWidget()->imageViewer()->sourceSize(), QSize(400, 300));
        QVERIFY(window->viewerWidget()->placeholderText().isEmpty());
        QString shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("cut.png is damaged")), qPrintable(shown));

        emit actions.rotateRight();
        shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("Cannot edit cut.png: the file is damaged.")),
                 qPrintable(shown));
        QVERIFY(!core.model()->fetchImage(path("cut.png"))->isEdited());
        QVERIFY(core.model()->editedFiles().isEmpty());
    }

    void saveNeverReportsSuccessForAnUnreadFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("undecodable") << "notimage.jpg";
        QTest::newRow("damaged") << "cut.png";
    }
    void saveNeverReportsSuccessForAnUnreadFile()
    {
        QFETCH(QString, name);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString file = m_dir.filePath(name);
        const QByteArray before = Fixtures::readFile(file);
        open(core, file);
        emit actions.save();
        const QString shown = shownMessages(*core.mainWindow());
        QVERIFY2(!shown.contains(QStringLiteral("File saved.")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Nothing to save")), qPrintable(shown));
        QCOMPARE(Fixtures::readFile(file), before);
    }
};

LUMENO_TEST(DamagedFilesTest)
#include "damagedfilestest.moc"
