#pragma once

#include "browsing/keptviewstate.h"
#include "core/sortingmode.h"
#include "model/idirectoryview.h"

#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FolderView;
class QVBoxLayout;

// Stands in for the folder page until the page is first shown, so that the program starts and
// opens a file without building the page (its grid, folder tree and file-system model). Until
// then it keeps the item count, selection, folder path, full-screen state and sorting mode and
// drops what it cannot use (thumbnails, focus requests, hover marks); on the first show it
// builds the page, relays its signals as its own, replays what it kept and forwards every call
// from then on.
class FolderViewProxy : public QWidget, public IDirectoryView
{
    Q_OBJECT

public:
    explicit FolderViewProxy(QWidget *parent = nullptr);
    ~FolderViewProxy() override;

    // Builds the page and replays what was kept; nothing when the page exists already.
    void init();
    bool isInitialized() const { return !m_view.isNull(); }
    // The page once built (owned by this proxy as its Qt parent), null before. The class keyword
    // keeps the name a type where the window's page enumerator of the same name is in scope.
    class FolderView *view() const;
    // The last mode given to onSortingChanged, the stored mode before that.
    SortingMode sortingMode() const { return m_sortingMode; }

signals:
    void itemActivated(int index) override;
    void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) override;
    void draggedOut() override;
    void draggedToBookmarks(QList<int> indexes) override;
    void sortingSelected(SortingMode mode);
    void showFoldersChanged(bool mode);
    void directorySelected(QString path);
    void refreshSelected(QString path);
    void copyUrlsRequested(QStringList paths, QString path);
    void moveUrlsRequested(QStringList paths, QString path);
    void droppedInto(const QMimeData *data, QObject *source, int targetIndex) override;
    void draggedOver(int index) override;

public slots:
    void populate(int count) override;
    void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) override;
    void select(QList<int> indexes) override;
    void select(int index) override;
    QList<int> selection() override;
    void focusOn(int index) override;
    void setDirectoryPath(QString path) override;
    void insertItem(int index) override;
    void removeItem(int index) override;
    void reloadItem(int index) override;
    void setDragHover(int index) override;
    void connectSignals(DirectoryPresenter &presenter) override;
    void addItem();
    void onFullscreenModeChanged(bool mode);
    void onSortingChanged(SortingMode mode);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The Qt parent owns the page; the pointer learns when it is gone.
    QPointer<class FolderView> m_view;
    QVBoxLayout *m_layout = nullptr;
    KeptViewState m_kept;
    QString m_directoryPath;
    bool m_fullscreen = false;
    SortingMode m_sortingMode;
};
