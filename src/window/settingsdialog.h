#pragma once

#include <QDialog>

#include <atomic>
#include <memory>

class QThreadPool;

namespace Ui {
class SettingsDialog;
}

// The preferences: what the mouse wheel does in the document view, the zoom step, what happens
// at either end of the folder and whether the folder grid lists subfolders, plus the size of the
// thumbnail cache with a button that empties it. The options are written only by "Apply" and
// "OK"; every other component learns of them through the settings store's settingsChanged.
//
// The cache size is measured on the dialog's own worker thread, so a large cache folder (or a
// busy application thread pool) never holds up the dialog: the button shows the size once it
// is known.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);
    ~SettingsDialog() override;

    // A cache measurement is on its way.
    bool isMeasuringCache() const { return m_measuring; }

    // The button text for a cache of the given size in the given locale.
    static QString clearButtonText(qint64 bytes, const QLocale &locale);

signals:
    void settingsChanged();

public slots:
    int exec() override;
    void saveSettings();
    void saveSettingsAndClose();

private:
    void readSettings();
    void clearThumbnailCache();
    void measureCache();
    void showCacheSize(qint64 bytes);

    Ui::SettingsDialog *m_ui;
    const std::unique_ptr<QThreadPool> m_pool;
    // Tells the running measurement that its result is no longer wanted.
    std::shared_ptr<std::atomic_bool> m_cancelled;
    bool m_measuring = false;
};
