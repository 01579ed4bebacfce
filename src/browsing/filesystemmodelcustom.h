#pragma once

#include <QFileSystemModel>

// The folder tree's model. Items accept drops but are neither draggable nor editable, and the
// model itself never copies, moves or links anything: it is read-only, and a drop on it only
// reaches the tree, which passes the paths on as a move request to the window's core.
class FileSystemModelCustom : public QFileSystemModel
{
    Q_OBJECT

public:
    explicit FileSystemModelCustom(QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
};
