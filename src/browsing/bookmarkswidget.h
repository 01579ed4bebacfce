#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class BookmarksItem;
class QVBoxLayout;

// The bookmarked folders of the places panel, one row per path in the state file's list. The
// row of the open folder is highlighted; a click opens a bookmark, a drop on a row asks for a
// move into it. No path is listed twice (compared exactly, letter case included).
class BookmarksWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BookmarksWidget(QWidget *parent = nullptr);

    QStringList paths() const { return m_paths; }
    QString highlightedPath() const { return m_highlightedPath; }
    // The row of the path, null when it has none.
    BookmarksItem *item(const QString &path) const;
    // The name a row shows for a folder: the last part of its path, exactly as spelled there.
    static QString displayName(const QString &directoryPath);

signals:
    void bookmarkClicked(QString dirPath);
    void droppedIn(QStringList paths, QString dirPath);

public slots:
    void addBookmark(QString directoryPath);
    void removeBookmark(QString dirPath);
    void onPathChanged(QString path);

private slots:
    void readSettings();
    void saveBookmarks();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QStringList m_paths;
    // Row i shows m_paths[i].
    QList<BookmarksItem *> m_items;
    QString m_highlightedPath;
};
