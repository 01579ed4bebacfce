#include "app/core.h"
#include "core/actionmanager.h"
#include "model/directorymodel.h"
#include "model/documents/imagecreator.h"
#include "viewing/imageviewerv2.h"
#include "viewing/viewerwidget.h"
#include "window/mw.h"
#include "window/resizedialog.h"
#include "common/deadlines.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "shownmessages.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A file of the folder that cannot be read: the view shows a placeholder that names it, a
// message says why, the title still names it, and no edit acts on the picture shown before it.
// A neighbour that fails to load in the background is not reported at all.
class UnreadableFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;

    QString path(const char *name) const { return m_folder + QLatin1Char('/') + QLatin1String(name); }

    static void verifyPlaceholderFor(Core &core, const QString &name)
    {
        MW *window = core.mainWindow();
        const QString placeholder = window->viewerWidget()->placeholderText();
        QVERIFY2(placeholder.contains(name), qPrintable(placeholder));
        // Nothing of the picture shown before stays behind the placeholder.
        QVERIFY(window->viewerWidget()->imageViewer()->sourceSize().isEmpty());
        const QString shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("Cannot open ") + name + QStringLiteral(": ")),
                 qPrintable(shown));
        // The name alone: the folder's path is not spelled out.
        QVERIFY2(!shown.contains(QDir(core.model()->directoryPath()).absolutePath() + QLatin1Char('/')),
                 qPrintable(shown));
        QCOMPARE(window->currentInfo().fileName, name);
        QVERIFY2(window->windowTitle().contains(name), qPrintable(window->windowTitle()));
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path();
        QVERIFY(Fixtures::patternImage(40, 30).save(path("a.png")));
        // Six bytes of text under a picture's name.
        QVERIFY(Fixtures::writeFile(path("b-notimage.jpg"), "hello\n"));
        // A JPEG cut off after its first quarter.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(Fixtures::patternImage(200, 150).save(&buffer, "JPEG"));
        QVERIFY(Fixtures::writeFile(path("c-truncated.jpg"), jpeg.left(jpeg.size() / 4)));
        QVERIFY(Fixtures::patternImage(40, 30).save(path("d.png")));
    }

    void placeholderAndMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stepped");
        for (const char *name : {"b-notimage.jpg", "c-truncated.jpg"}) {
            QTest::addRow("%s stepped to", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s opened", name) << QString::fromLatin1(name) << false;
        }
    }
    void placeholderAndMessage()
    {
        QFETCH(QString, name);
        QFETCH(bool, stepped);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString file = m_folder + QLatin1Char('/') + name;
        if (stepped) {
            // From the picture before it, with the keys' own command.
            const QString before = name.startsWith(QLatin1Char('b')) ? path("a.png") : path("b-notimage.jpg");
            core.loadPath(before);
            QTRY_VERIFY(!core.model()->isLoaderBusy());
            emit actions.nextImage();
        } else {
            core.loadPath(file);
        }
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QTRY_COMPARE(core.currentFilePath(), file);
        QTRY_VERIFY(!core.mainWindow()->viewerWidget()->placeholderText().isEmpty());
        verifyPlaceholderFor(core, name);

        // The next readable picture takes the placeholder's place.
        emit actions.nextImage();
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        if (name.startsWith(QLatin1Char('c'))) {
            QTRY_VERIFY(!core.mainWindow()->viewerWidget()->imageViewer()->sourceSize().isEmpty());
            QVERIFY(core.mainWindow()->viewerWidget()->placeholderText().isEmpty());
        }
    }

    // Crop, turn, mirror and resize refuse with a message naming the file; nothing opens.
    void editsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("crop") << "crop";
        QTest::newRow("rotate right") << "rotateRight";
        QTest::newRow("rotate left") << "rotateLeft";
        QTest::newRow("mirror") << "flipH";
        QTest::newRow("flip") << "flipV";
        QTest::newRow("resize") << "resize";
    }
    void editsRefused()
    {
        QFETCH(QString, command);
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        MW *window = core.mainWindow();
        window->show();
        window->setupFullUi();
        core.loadPath(path("a.png"));
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        emit actions.nextImage();
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QTRY_COMPARE(core.currentFilePath(), path("b-notimage.jpg"));

        // A dialog that opens anyway is closed again, and counted.
        int dialogs = 0;
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, &closer, [&dialogs] {
            if (auto *dialog = qobject_cast<ResizeDialog *>(QApplication::activeModalWidget())) {
                ++dialogs;
                dialog->reject();
            }
        });
        closer.start();
        QVERIFY(QMetaObject::invokeMethod(&actions, command.toLatin1().constData()));
        QCoreApplication::processEvents();
        closer.stop();

        QCOMPARE(dialogs, 0);
        QVERIFY(!window->isCropPanelActive());
        const QString shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("Cannot edit b-notimage.jpg")), qPrintable(shown));
        const auto document = core.model()->fetchImage(path("b-notimage.jpg"));
        QVERIFY(document);
        QVERIFY(!document->isEdited());
        QVERIFY(core.model()->editedFiles().isEmpty());
        QVERIFY(!window->currentInfo().edited);
    }

    // A neighbour whose background load fails says nothing while the picture the user asked for
    // is on screen; going to it shows its placeholder and message.
    void failedNeighbourIsQuiet()
    {
        ScopedSettings settings;
        ActionManager actions;
        Core core(&actions);
        const QString failing = path("d.png");
        core.model()->setBuildFunction(
            [failing](const QString &file, const MediaKinds &kinds, QSize box, QString *reason) {
                if (file == failing) {
                    *reason = QStringLiteral("file missing");
                    return std::shared_ptr<Image>();
                }
                return ImageCreator::buildShown(file, kinds, box, reason);
            });
        MW *window = core.mainWindow();
        // Its neighbours b-notimage.jpg and d.png load in the background.
        core.loadPath(path("c-truncated.jpg"));
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QCoreApplication::processEvents();
        QVERIFY(window->viewerWidget()->placeholderText().contains(QStringLiteral("c-truncated.jpg")));
        QString shown = shownMessages(*window);
        QVERIFY2(!shown.contains(QStringLiteral("d.png")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("Load failed")), qPrintable(shown));

        emit actions.nextImage();
        QTRY_VERIFY(!core.model()->isLoaderBusy());
        QCOMPARE(core.currentFilePath(), failing);
        QTRY_VERIFY(!window->viewerWidget()->placeholderText().isEmpty());
        verifyPlaceholderFor(core, QStringLiteral("d.png"));
        shown = shownMessages(*window);
        QVERIFY2(shown.contains(QStringLiteral("Cannot open d.png: the file no longer exists")),
                 qPrintable(shown));
    }
};

LUMENO_TEST(UnreadableFilesTest)
#include "unreadablefilestest.moc"
