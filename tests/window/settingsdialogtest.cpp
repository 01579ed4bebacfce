/*
 * Tests the preferences dialog against the settings store. Each test opens a ScopedSettings, seeds
 * values through the store's setters or raw into its INI file, builds a SettingsDialog and drives
 * its radio buttons, spin box and push buttons, which it finds by object name. Results are read
 * back through Settings::instance(), through QSignalSpy on the settingsChanged signals, and
 * sometimes by reopening the store to see what reached disk. The cache tests fill the thumbnail
 * cache folder with files and links, wait until the dialog stops measuring, and compare the button
 * text with clearButtonText for the expected byte count. Other tests keep the global thread pool
 * busy, open the dialog from the main window's menu, or destroy dialogs while they measure.
 */
#include "window/settingsdialog.h"
#include "window/mainmenu.h"
#include "window/mw.h"
#include "core/actionmanager.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Returns null when no child of type T has that object name, after a warning that names it, so a
// renamed form widget shows up in the log.
template<typename T>
T *part(SettingsDialog &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    if (!found)
        qWarning("no form part %s", qPrintable(name));
    return found;
}

// Creates or truncates the file and fills it with count 'x' bytes. It returns true only if the
// open succeeded and every byte was written, so sizes summed later (3000 + 2000 = 5000) are exact.
bool writeBytes(const QString &path, int count)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(count, 'x')) == count;
}

// lstat does not follow a final link, and the mask keeps only the permission and special bits. The
// result is 0 when lstat fails.
mode_t modeOf(const QString &path)
{
    struct stat facts {};
    return ::lstat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & 07777 : 0;
}

} // namespace

// The preferences dialog: every control shows and writes its option, Apply and OK notify the
// store's listeners, Cancel writes nothing, and the cache button measures and empties the
// thumbnail cache without touching anything behind a link.
class SettingsDialogTest : public QObject
{
    Q_OBJECT

    // Stores raw values in the options file (out-of-range ones included) and reopens the store.
    static void storeRaw(ScopedSettings &settings, const QString &key, const QVariant &value)
    {
        // Flushes the store's pending writes to the file before a second QSettings object edits
        // it, so earlier setter values are neither lost nor written over the raw value.
        Settings::instance()->sync();
        {
            // The inner scope destroys this QSettings, which writes the value to disk before the
            // store reads the file again.
            QSettings file(settings.optionsFilePath(), QSettings::IniFormat);
            file.setValue(key, value);
        }
        // After reopening, the store holds the raw value, even an invalid one, so the dialog built
        // next sees exactly that.
        settings.reopen();
    }

    // Waits for the cache size to arrive on the button.
    static bool measured(SettingsDialog &dialog)
    {
        // Processes events while polling for up to 30 seconds; a timeout returns false, and the
        // caller's QVERIFY then fails.
        return QTest::qWaitFor([&] { return !dialog.isMeasuringCache(); }, 30000);
    }

private slots:
    // Each row pairs a raw stored value with the radio button that must be checked. Values outside
    // the known choices (2 and 9 for the end action, 0 and -3 for the view mode) must fall back to
    // the form's default button.
    void storedValuesShowInTheForm_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("wheel zooms") << "wheelZoom" << QVariant(true) << "zoomAction";
        QTest::newRow("wheel turns pages") << "wheelZoom" << QVariant(false) << "pageTurnAction";
        QTest::newRow("end stops") << "folderEndAction" << QVariant(0) << "folderEndNoAction";
        QTest::newRow("end loops") << "folderEndAction" << QVariant(1) << "folderEndLoop";
        QTest::newRow("end 2: form default") << "folderEndAction" << QVariant(2) << "folderEndNoAction";
        QTest::newRow("end 9: form default") << "folderEndAction" << QVariant(9) << "folderEndNoAction";
        QTest::newRow("folders and photos") << "folderViewMode" << QVariant(2) << "folderAndPhotosAction";
        QTest::newRow("only photos") << "folderViewMode" << QVariant(1) << "photosAction";
        QTest::newRow("mode 0: form default") << "folderViewMode" << QVariant(0) << "folderAndPhotosAction";
        QTest::newRow("mode -3: form default") << "folderViewMode" << QVariant(-3) << "folderAndPhotosAction";
    }

    void storedValuesShowInTheForm()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, checked);
        ScopedSettings settings;
        // Start from the other choice, so that a form left alone would show the wrong one.
        settings->setWheelZoom(!stored.toBool());
        settings->setFolderEndAction(1);
        settings->setFolderViewMode(FolderViewMode::FilesWithLabels);
        // Runs after the setters, so only this row's key carries the raw value and the other
        // options keep their preset values.
        storeRaw(settings, key, stored);
        SettingsDialog dialog(nullptr);
        QRadioButton *radio = part<QRadioButton>(dialog, checked);
        QVERIFY(radio);
        QVERIFY(radio->isChecked());
    }

    // Stored values outside the spin box's range, or not numbers at all, show the default 0.05
    // rather than the nearest bound: 0.01 shows 0.05, not the minimum 0.02.
    void zoomStepShowsStoredValueOrDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("shown");
        QTest::newRow("in range") << QVariant(0.13) << 0.13;
        QTest::newRow("top") << QVariant(0.2) << 0.2;
        QTest::newRow("below") << QVariant(0.01) << 0.05;
        QTest::newRow("above") << QVariant(0.7) << 0.05;
        QTest::newRow("not a number") << QVariant(QStringLiteral("lots")) << 0.05;
    }

    void zoomStepShowsStoredValueOrDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, shown);
        ScopedSettings settings;
        storeRaw(settings, QStringLiteral("zoomStep"), stored);
        SettingsDialog dialog(nullptr);
        QCOMPARE(part<QDoubleSpinBox>(dialog, QStringLiteral("zoomSpinBox"))->value(), shown);
    }

    // Each control written by Apply and by OK; both notify through the store.
    void savingWritesEveryControl_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("closes");
        // "pushButton" is the object name of the Apply button, which leaves the dialog open, while
        // OK closes it.
        QTest::newRow("Apply") << "pushButton" << false;
        QTest::newRow("OK") << "OK" << true;
    }

    void savingWritesEveryControl()
    {
        QFETCH(QString, button);
        QFETCH(bool, closes);
        ScopedSettings settings;
        settings->setWheelZoom(true);
        settings->setFolderEndAction(0);
        settings->setFolderViewMode(FolderViewMode::FoldersAndFiles);
        settings->setZoomStep(0.05);
        SettingsDialog dialog(nullptr);
        dialog.show();
        // Two spies, because each press must fire the dialog's own signal and the store's signal
        // once each.
        QSignalSpy dialogSpy(&dialog, &SettingsDialog::settingsChanged);
        QSignalSpy storeSpy(Settings::instance(), &Settings::settingsChanged);

        part<QRadioButton>(dialog, QStringLiteral("pageTurnAction"))->click();
        part<QRadioButton>(dialog, QStringLiteral("folderEndLoop"))->click();
        part<QRadioButton>(dialog, QStringLiteral("photosAction"))->click();
        auto *spin = part<QDoubleSpinBox>(dialog, QStringLiteral("zoomSpinBox"));
        // One step from 0.05 lands on 0.07, which fixes the single step at 0.02.
        spin->stepUp();
        QCOMPARE(spin->value(), 0.07);
        QCOMPARE(storeSpy.count(), 0); // nothing is written before the button
        // The store still holds the old choice, although its radio button has been clicked.
        QCOMPARE(settings->wheelZoom(), true);

        part<QPushButton>(dialog, button)->click();
        QCOMPARE(dialogSpy.count(), 1);
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(settings->wheelZoom(), false);
        QCOMPARE(settings->folderEndAction(), 1);
        QCOMPARE(settings->folderViewMode(), FolderViewMode::FilesWithLabels);
        QCOMPARE(settings->zoomStep(), 0.07);
        // Only the OK row hides the dialog; after Apply it is still shown.
        QCOMPARE(dialog.isVisible(), !closes);

        // And back: every control writes its other choice too.
        dialog.show();
        part<QRadioButton>(dialog, QStringLiteral("zoomAction"))->click();
        part<QRadioButton>(dialog, QStringLiteral("folderEndNoAction"))->click();
        part<QRadioButton>(dialog, QStringLiteral("folderAndPhotosAction"))->click();
        // Sets the maximum directly, so the top of the range is written as well.
        spin->setValue(0.2);
        part<QPushButton>(dialog, button)->click();
        // The spy counts across both presses, so the second write brings it to 2.
        QCOMPARE(storeSpy.count(), 2);
        QCOMPARE(settings->wheelZoom(), true);
        QCOMPARE(settings->folderEndAction(), 0);
        QCOMPARE(settings->folderViewMode(), FolderViewMode::FoldersAndFiles);
        QCOMPARE(settings->zoomStep(), 0.2);

        // What was written is on disk for the next start.
        Settings *reopened = settings.reopen();
        // Read from a fresh store, so these values came from the file and not from memory.
        QCOMPARE(reopened->wheelZoom(), true);
        QCOMPARE(reopened->zoomStep(), 0.2);
    }

    // Stored values that match no choice show the form's default button, and OK writes that
    // default back: end action 2 becomes 0, and view mode 0 becomes FoldersAndFiles.
    void outOfRangeChoicesAreWrittenAsTheFormDefault()
    {
        ScopedSettings settings;
        storeRaw(settings, QStringLiteral("folderEndAction"), 2);
        // Each storeRaw syncs and reopens, so the second write keeps the first value already in
        // the file.
        storeRaw(settings, QStringLiteral("folderViewMode"), 0);
        SettingsDialog dialog(nullptr);
        dialog.show();
        part<QPushButton>(dialog, QStringLiteral("OK"))->click();
        QCOMPARE(Settings::instance()->folderEndAction(), 0);
        QCOMPARE(Settings::instance()->folderViewMode(), FolderViewMode::FoldersAndFiles);
    }

    void spinBoxRangeAndStep()
    {
        ScopedSettings settings;
        settings->setZoomStep(0.05);
        {
            // The inner scope destroys this dialog before the store and a second dialog are
            // checked.
            SettingsDialog dialog(nullptr);
            auto *spin = part<QDoubleSpinBox>(dialog, QStringLiteral("zoomSpinBox"));
            // Exactly the steps the store keeps.
            QCOMPARE(spin->minimum(), 0.02);
            QCOMPARE(spin->maximum(), 0.2);
            QCOMPARE(spin->decimals(), 2);
            // Twenty steps of 0.02 from 0.05 would pass 0.2, so the value stops at the maximum.
            for (int i = 0; i < 20; ++i)
                spin->stepUp();
            QCOMPARE(spin->value(), 0.2);
            // The smallest step the user can reach is saved and read back as it is.
            spin->setValue(0.01);
            // QDoubleSpinBox clamps a value below its minimum, so 0.01 becomes 0.02.
            QCOMPARE(spin->value(), 0.02);
            part<QPushButton>(dialog, QStringLiteral("pushButton"))->click();
        }
        QCOMPARE(Settings::instance()->zoomStep(), 0.02);
        // A new dialog shows 0.02 again, so the store keeps that value instead of replacing it
        // with the default as it does for 0.01.
        SettingsDialog again(nullptr);
        QCOMPARE(part<QDoubleSpinBox>(again, QStringLiteral("zoomSpinBox"))->value(), 0.02);
    }

    // Apply writes the loop choice and counts once; the page-turn click that follows is dropped by
    // Cancel, which hides the dialog without writing.
    void cancelWritesNothingAndKeepsWhatApplyWrote()
    {
        ScopedSettings settings;
        settings->setWheelZoom(true);
        settings->setFolderEndAction(0);
        SettingsDialog dialog(nullptr);
        dialog.show();
        QSignalSpy storeSpy(Settings::instance(), &Settings::settingsChanged);
        part<QRadioButton>(dialog, QStringLiteral("folderEndLoop"))->click();
        part<QPushButton>(dialog, QStringLiteral("pushButton"))->click();
        part<QRadioButton>(dialog, QStringLiteral("pageTurnAction"))->click();
        part<QPushButton>(dialog, QStringLiteral("Cancel"))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(settings->folderEndAction(), 1);
        QCOMPARE(settings->wheelZoom(), true);
    }

    void titleNamesTheProgram()
    {
        ScopedSettings settings;
        SettingsDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("Preferences — ") + QCoreApplication::applicationName());
        // The dialog has a fixed starting size of 500 by 420 and blocks the whole application
        // while it is open.
        QCOMPARE(dialog.size(), QSize(500, 420));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    }

    // The size arrives on the button, and neither it nor saving waits for the application's
    // thread pool: a pool kept busy by other work freezes nothing.
    void busyThreadPoolHoldsNothingUp()
    {
        ScopedSettings settings;
        // Paths are built by plain concatenation, so the cache folder path must end with a
        // separator.
        const QString cache = settings->thumbnailCacheDir();
        QVERIFY(writeBytes(cache + QStringLiteral("a.png"), 3000));
        QVERIFY(writeBytes(cache + QStringLiteral("b.png"), 2000));

        QThreadPool *pool = QThreadPool::globalInstance();
        QSemaphore release;
        QSemaphore started;
        // One task for each pool thread, so no thread is left free.
        const int busy = pool->maxThreadCount();
        for (int i = 0; i < busy; ++i) {
            // Each task reports that it started, then blocks for up to 60 seconds until it is
            // released.
            pool->start([&] {
                started.release();
                // Bounded, so that a dialog which did wait would still let the test finish.
                release.tryAcquire(1, 60000);
            });
        }
        // Waits until every task runs, so the pool is fully taken before the dialog is built.
        QVERIFY(started.tryAcquire(busy, 30000));

        {
            SettingsDialog dialog(nullptr);
            dialog.show();
            QVERIFY(measured(dialog));
            QCOMPARE(part<QPushButton>(dialog, QStringLiteral("clearButton"))->text(),
                     SettingsDialog::clearButtonText(5000, dialog.locale()));
            part<QRadioButton>(dialog, QStringLiteral("folderEndLoop"))->click();
            part<QPushButton>(dialog, QStringLiteral("pushButton"))->click();
            QCOMPARE(settings->folderEndAction(), 1);
            // Saved while the pool's work still ran.
            QCOMPARE(release.available(), 0);
            // The tasks are still blocked, so neither the measurement nor the save went through
            // the global pool.
            QVERIFY(pool->activeThreadCount() > 0);
        }
        // The tasks hold references to the semaphores on this stack, so they are released and
        // awaited before the test returns.
        release.release(busy);
        QVERIFY(pool->waitForDone(60000));
    }

    void buttonTextFormatsTheSize()
    {
        // The C locale gives '.' as the decimal sign; the German row below gives ','.
        const QLocale c(QLocale::C);
        // The size set apart from the text around it (U+2068 ... U+2069), so that it reads
        // "1.5 KiB" in a right-to-left dialog too.
        QCOMPARE(SettingsDialog::clearButtonText(0, c), QStringLiteral("Clear Cache ( \u20680 bytes\u2069 )"));
        // 1536 / 1024 = 1.5 KiB, with one decimal; a whole 5 MiB is still shown as 5.0.
        QCOMPARE(SettingsDialog::clearButtonText(1536, c), QStringLiteral("Clear Cache ( \u20681.5 KiB\u2069 )"));
        QCOMPARE(SettingsDialog::clearButtonText(5 * 1024 * 1024, c),
                 QStringLiteral("Clear Cache ( \u20685.0 MiB\u2069 )"));
        QCOMPARE(SettingsDialog::clearButtonText(1536, QLocale(QLocale::German)),
                 QStringLiteral("Clear Cache ( \u20681,5 KiB\u2069 )"));
    }

    // A cache folder holding links to a file and a folder elsewhere: clearing removes the
    // thumbnails only, changes nothing behind the links, and the new size leaves them out.
    void clearCacheLeavesTheOutsideAlone()
    {
        ScopedSettings settings;
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString cache = settings->thumbnailCacheDir();
        // A 4000-byte thumbnail at the top of the cache, plus a 300-byte file in a subfolder.
        QVERIFY(writeBytes(cache + QStringLiteral("0123abcd.png"), 4000));
        QVERIFY(QDir().mkpath(cache + QStringLiteral("sub")));
        QVERIFY(writeBytes(cache + QStringLiteral("sub/kept.png"), 300));
        const QString photo = outside.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeBytes(photo, 7000));
        // The photo is made read-only, so any change to its permissions made through the link
        // would show in its mode.
        QVERIFY(QFile::setPermissions(photo, QFileDevice::ReadOwner));
        QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("album"))));
        QVERIFY(writeBytes(outside.filePath(QStringLiteral("album/one.png")), 9000));
        // Links inside the cache point to a file and a folder outside it.
        QVERIFY(QFile::link(photo, cache + QStringLiteral("photo.png")));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("album")), cache + QStringLiteral("album")));
        const mode_t photoMode = modeOf(photo);
        const mode_t albumMode = modeOf(outside.filePath(QStringLiteral("album")));

        SettingsDialog dialog(nullptr);
        dialog.show();
        QVERIFY(measured(dialog));
        auto *button = part<QPushButton>(dialog, QStringLiteral("clearButton"));
        // 4000 + 300 = 4300 bytes: the link targets (7000 and 9000 bytes) are left out of the
        // size.
        QCOMPARE(button->text(), SettingsDialog::clearButtonText(4300, dialog.locale()));
        QSignalSpy storeSpy(Settings::instance(), &Settings::settingsChanged);
        button->click();
        QVERIFY(measured(dialog));
        // Clicking clears and then measures again; the 300 bytes of sub/kept.png are left.
        QCOMPARE(button->text(), SettingsDialog::clearButtonText(300, dialog.locale()));
        // Clearing the cache writes no option.
        QCOMPARE(storeSpy.count(), 0);

        QVERIFY(!QFileInfo::exists(cache + QStringLiteral("0123abcd.png")));
        QVERIFY(QFileInfo::exists(cache + QStringLiteral("sub/kept.png")));
        QCOMPARE(modeOf(photo), photoMode);
        QCOMPARE(QFileInfo(photo).size(), qint64(7000));
        QCOMPARE(modeOf(outside.filePath(QStringLiteral("album"))), albumMode);
        QCOMPARE(QFileInfo(outside.filePath(QStringLiteral("album/one.png"))).size(), qint64(9000));
        // Gives the owner write permission on the photo again before the temporary folder is
        // removed.
        QFile::setPermissions(photo, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The preferences entry of the window's menu runs the dialog modally over the window; what
    // OK writes reaches every listener of the store.
    void openedFromTheWindowsMenu()
    {
        // Keeps the application running when the dialog or window closes during the test.
        QApplication::setQuitOnLastWindowClosed(false);
        // Starts the action manager from its default actions, so the menu entry is in a known
        // state.
        ActionManager::init()->resetDefaults();
        ScopedSettings settings;
        settings->setFolderEndAction(0);
        MW window;
        // What the controller does with "openSettings", which the entry runs.
        connect(ActionManager::init(), &ActionManager::openSettings, &window, &MW::showSettings);
        // Disconnects on every exit from the test, including an early return after a failed
        // QVERIFY.
        const auto unwire = qScopeGuard([&window] {
            QObject::disconnect(ActionManager::init(), &ActionManager::openSettings, &window, &MW::showSettings);
        });
        auto *menu = window.findChild<MainMenu *>();
        QVERIFY(menu && menu->settingsAction);
        QSignalSpy storeSpy(Settings::instance(), &Settings::settingsChanged);
        bool answered = false;
        // Runs inside the event loop that the modal dialog starts, because trigger does not return
        // while the dialog is open. A failing QVERIFY here returns only from this lambda and
        // leaves answered false.
        QTimer::singleShot(0, &window, [&] {
            auto *dialog = window.findChild<SettingsDialog *>();
            QVERIFY(dialog);
            QVERIFY(dialog->isModal());
            part<QRadioButton>(*dialog, QStringLiteral("folderEndLoop"))->click();
            part<QPushButton>(*dialog, QStringLiteral("OK"))->click();
            answered = true;
        });
        // Blocks in the dialog's modal loop until the timer callback presses OK.
        menu->settingsAction->trigger();
        QVERIFY(answered);
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(settings->folderEndAction(), 1);
        // The dialog is gone once it has run.
        QVERIFY(!window.findChild<SettingsDialog *>());
    }

    // Closing the dialog while the cache is still being measured neither waits long nor
    // delivers the size to a dialog that is gone.
    void closingWhileMeasuring()
    {
        ScopedSettings settings;
        const QString cache = settings->thumbnailCacheDir();
        // 200 files of 10 bytes give the measurement something to walk while the dialog is being
        // destroyed.
        for (int i = 0; i < 200; ++i)
            QVERIFY(writeBytes(cache + QString::number(i) + QStringLiteral(".png"), 10));
        for (int round = 0; round < 20; ++round) {
            // Each dialog is destroyed right after it is built, while it measures; processEvents
            // then delivers whatever was queued, and none of it may reach the deleted dialog.
            // Twenty rounds repeat the race.
            auto dialog = std::make_unique<SettingsDialog>(nullptr);
            dialog.reset();
            QCoreApplication::processEvents();
        }
    }
};

LUMENO_TEST(SettingsDialogTest)

#include "settingsdialogtest.moc"
