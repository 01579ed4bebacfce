/*
 * Loads the stored options into the form when built, and writes them back on Apply or OK before
 * emitting settingsChanged, which the constructor connects to the store's sendChangeNotification.
 * Alongside, it measures the thumbnail cache folder on a one-thread pool it owns. Each measurement
 * gets a fresh shared cancel flag, and only a completion whose flag is still the current
 * m_cancelled may update the Clear Cache button. The destructor cancels and waits for the pool.
 */
#include "window/settingsdialog.h"

#include "core/localetexts.h"
#include "core/settings.h"
#include "model/backgroundtask.h"
#include "model/thumbnails/thumbnailcache.h"

#include "ui_settingsdialog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThreadPool>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::SettingsDialog)
    , m_pool(std::make_unique<QThreadPool>())
{
    // One thread: measurements run one after another, a newer one queued behind the one being
    // cancelled.
    m_pool->setMaxThreadCount(1);
    m_ui->setupUi(this);
    setWindowTitle(tr("Preferences — %1").arg(QCoreApplication::applicationName()));
    connect(this, &SettingsDialog::settingsChanged, Settings::instance(),
            &Settings::sendChangeNotification);
    connect(m_ui->clearButton, &QPushButton::clicked, this, &SettingsDialog::clearThumbnailCache);
    connect(m_ui->Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->OK, &QPushButton::clicked, this, &SettingsDialog::saveSettingsAndClose);
    connect(m_ui->pushButton, &QPushButton::clicked, this, &SettingsDialog::saveSettings);
    measureCache();
    readSettings();
}

SettingsDialog::~SettingsDialog()
{
    // Flag the running measurement, drop queued ones, then wait, all before m_ui is deleted, so no
    // worker still runs as the dialog goes away.
    if (m_cancelled)
        m_cancelled->store(true);
    m_pool->clear();
    // The measurement stops at its next folder entry once cancelled.
    m_pool->waitForDone();
    delete m_ui;
}

int SettingsDialog::exec()
{
    return QDialog::exec();
}

QString SettingsDialog::clearButtonText(qint64 bytes, const QLocale &locale)
{
    return tr("Clear Cache") + QStringLiteral(" ( ") + isolatedText(dataSizeText(bytes, locale))
           + QStringLiteral(" )");
}

void SettingsDialog::readSettings()
{
    const Settings *settings = Settings::instance();
    // Values the form has no button for leave the form's own choice.
    switch (settings->folderEndAction()) {
    case 0:
        m_ui->folderEndNoAction->setChecked(true);
        break;
    case 1:
        m_ui->folderEndLoop->setChecked(true);
        break;
    default:
        break;
    }
    switch (settings->folderViewMode()) {
    case FolderViewMode::FoldersAndFiles:
        m_ui->folderAndPhotosAction->setChecked(true);
        break;
    case FolderViewMode::FilesWithLabels:
        m_ui->photosAction->setChecked(true);
        break;
    default:
        break;
    }
    // The two buttons are exclusive choices and one of them always ends up checked here.
    if (settings->wheelZoom())
        m_ui->zoomAction->setChecked(true);
    else
        m_ui->pageTurnAction->setChecked(true);
    // Exactly the steps the store keeps: one outside them would be read back as the default.
    m_ui->zoomSpinBox->setRange(Settings::kMinZoomStep, Settings::kMaxZoomStep);
    m_ui->zoomSpinBox->setValue(settings->zoomStep());
}

void SettingsDialog::saveSettings()
{
    Settings *settings = Settings::instance();
    // With neither button checked the stored value stays as it was, matching readSettings, which
    // checks no button for unknown values.
    if (m_ui->folderEndNoAction->isChecked())
        settings->setFolderEndAction(0);
    else if (m_ui->folderEndLoop->isChecked())
        settings->setFolderEndAction(1);
    if (m_ui->folderAndPhotosAction->isChecked())
        settings->setFolderViewMode(FolderViewMode::FoldersAndFiles);
    else if (m_ui->photosAction->isChecked())
        settings->setFolderViewMode(FolderViewMode::FilesWithLabels);
    settings->setWheelZoom(m_ui->zoomAction->isChecked());
    settings->setZoomStep(m_ui->zoomSpinBox->value());
    // Emitted after every save, whether or not anything changed.
    emit settingsChanged();
}

void SettingsDialog::saveSettingsAndClose()
{
    saveSettings();
    // Cancel closes without this save.
    close();
}

void SettingsDialog::clearThumbnailCache()
{
    // Measured again after deleting, so the button shows what is left.
    ThumbnailCache::removeThumbnails(Settings::instance()->thumbnailCacheDir());
    measureCache();
}

void SettingsDialog::measureCache()
{
    // A measurement still running counts what was there before: its result is not wanted.
    if (m_cancelled)
        m_cancelled->store(true);
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    m_measuring = true;
    // The bare label stands until the new size is known.
    m_ui->clearButton->setText(tr("Clear Cache"));
    // The task holds its own copy of the folder path and of the flag pointer, so the flag outlives
    // a replacement of m_cancelled.
    m_pool->start(new BackgroundTask(
        this,
        // The worker reads only its own copies; the dialog is touched by the completion alone.
        [this, dir = Settings::instance()->thumbnailCacheDir(),
         cancelled = m_cancelled]() -> BackgroundTask::Completion {
            const qint64 bytes = ThumbnailCache::folderSize(dir, cancelled.get());
            // A cancelled run hands back an empty completion; a run that finished before seeing
            // its flag is still dropped by the pointer test, e.g. after Clear replaced
            // m_cancelled.
            if (cancelled->load())
                return {};
            return [this, bytes, cancelled] {
                if (cancelled == m_cancelled)
                    showCacheSize(bytes);
            };
        }));
}

void SettingsDialog::showCacheSize(qint64 bytes)
{
    // Only here does m_measuring become false, so a superseded run leaves isMeasuringCache true
    // until the latest one reports.
    m_measuring = false;
    m_ui->clearButton->setText(clearButtonText(bytes, locale()));
}
