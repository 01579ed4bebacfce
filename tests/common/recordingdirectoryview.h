#pragma once

#include "model/idirectoryview.h"
#include "model/thumbnails/thumbnail.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

// A directory view for tests: it keeps the cells, thumbnails, selection and drag-hover mark the
// way a real view does and writes every call it receives into a log ("populate 5", "select 3",
// "select [1,4]", "focusOn 3", "insertItem 2", "removeItem 2", "reloadItem 4", "setThumbnail 3",
// "setDragHover 1", "setDirectoryPath /x"), in call order, also the calls it then ignores.
//
// It has no visible area: it asks for thumbnails only when reloadItem says so or a test calls
// requestThumbnails. The user's side (activation, drags, drops) is played by emitting the
// signals directly.
class RecordingDirectoryView : public QObject, public IDirectoryView
{
    Q_OBJECT

public:
    explicit RecordingDirectoryView(QObject *parent = nullptr);

    void populate(int count) override;
    void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) override;
    void select(QList<int> indexes) override;
    void select(int index) override;
    void focusOn(int index) override;
    QList<int> selection() override;
    void setDirectoryPath(QString path) override;
    void insertItem(int index) override;
    void removeItem(int index) override;
    void reloadItem(int index) override;
    void setDragHover(int index) override;
    void connectSignals(DirectoryPresenter &presenter) override;

    int count() const { return m_cells.size(); }
    // The thumbnail of a cell; empty for none or out of range.
    std::shared_ptr<Thumbnail> thumbnailAt(int index) const;
    int thumbnailCount() const;
    int dragHover() const { return m_dragHover; }
    QString directoryPath() const { return m_directoryPath; }

    QStringList log() const { return m_log; }
    // The log so far, which then starts afresh.
    QStringList takeLog();

    // What thumbnailsRequested carries as size and crop.
    void setRequestSize(int size) { m_requestSize = size; }
    int requestSize() const { return m_requestSize; }
    void setCrop(bool crop) { m_crop = crop; }
    // Asks for thumbnails as a scrolled view would (force false).
    void requestThumbnails(const QList<int> &indexes);

signals:
    void itemActivated(int index) override;
    void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) override;
    void draggedOut() override;
    void draggedToBookmarks(QList<int> indexes) override;
    void draggedOver(int index) override;
    void droppedInto(const QMimeData *data, QObject *source, int targetIndex) override;

private:
    bool inRange(int index) const { return index >= 0 && index < m_cells.size(); }

    QList<std::shared_ptr<Thumbnail>> m_cells;
    QList<int> m_selection;
    QString m_directoryPath;
    int m_dragHover = -1;
    int m_requestSize = 200;
    bool m_crop = false;
    QStringList m_log;
};
