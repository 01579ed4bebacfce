#pragma once

#include "browsing/keptviewstate.h"
#include "model/idirectoryview.h"

#include <QMimeData>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;
class ThumbnailStrip;

// Stands in for the document view's thumbnail strip until the strip is first needed (the proxy
// is shown, or its owner calls init), so that the program can open a file without building it.
// Until then it keeps the item count and selection and drops what it cannot use (thumbnails,
// focus requests, hover marks); on creation it replays them, then forwards every call.
class ThumbnailStripProxy : public QWidget, public IDirectoryView
{
    Q_OBJECT

public:
    explicit ThumbnailStripProxy(QWidget *parent = nullptr);
    ~ThumbnailStripProxy() override;

    // Creates the strip and replays what was kept; nothing when it exists already.
    void init();
    bool isInitialized() const { return !m_view.isNull(); }
    // The strip once created (owned by this proxy as its Qt parent), null before.
    ThumbnailStrip *view() const;

signals:
    void itemActivated(int index) override;
    void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) override;
    void draggedOut() override;
    void draggedToBookmarks(QList<int> indexes) override;
    void droppedInto(const QMimeData *data, QObject *source, int targetIndex) override;
    void draggedOver(int index) override;

public slots:
    void populate(int count) override;
    void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) override;
    void select(QList<int> indexes) override;
    void select(int index) override;
    QList<int> selection() override;
    void focusOn(int index) override;
    void insertItem(int index) override;
    void removeItem(int index) override;
    void reloadItem(int index) override;
    void setDragHover(int index) override;
    void connectSignals(DirectoryPresenter &presenter) override;
    // The strip shows no path.
    void setDirectoryPath(QString path) override;
    void addItem();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The Qt parent owns the strip; the pointer learns when it is gone.
    QPointer<ThumbnailStrip> m_view;
    QVBoxLayout *m_layout = nullptr;
    KeptViewState m_kept;
};
