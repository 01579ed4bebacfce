#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class IconButton;
class IconWidget;
class QHBoxLayout;
class QLabel;
class QSpacerItem;

// One row of the bookmark list: a folder icon, the folder's name and a remove button. A left
// click opens the folder; files dropped on the row are offered for a move into it. The style
// sheet selects the dynamic property "highlighted" (the open folder); "hover" is true while a
// drag is over the row.
class BookmarksItem : public QWidget
{
    Q_OBJECT

public:
    BookmarksItem(QString dirName, QString path, QWidget *parent = nullptr);

    QString path() const { return m_path; }
    QString dirName() const { return m_dirName; }
    bool isHighlighted() const { return m_highlighted; }

signals:
    void clicked(QString dirPath);
    void removeClicked(QString dirPath);
    void droppedIn(QStringList paths, QString dirPath);

public slots:
    void setHighlighted(bool mode);

private slots:
    void onRemoveClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setDragHover(bool mode);

    QString m_dirName;
    QString m_path;
    IconWidget *m_folderIcon = nullptr;
    QLabel *m_nameLabel = nullptr;
    QSpacerItem *m_spacer = nullptr;
    IconButton *m_removeButton = nullptr;
    QHBoxLayout *m_layout = nullptr;
    bool m_highlighted = false;
};
