#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QTreeView>

// The folder tree of the places panel. Return or Enter opens the current folder like a click;
// files dropped on a folder are passed on through droppedIn and never handled by the model.
class TreeViewCustom : public QTreeView
{
    Q_OBJECT

public:
    explicit TreeViewCustom(QWidget *parent = nullptr);

signals:
    // Local paths of the dropped files and the folder item they were dropped on.
    void droppedIn(QStringList paths, QModelIndex index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
