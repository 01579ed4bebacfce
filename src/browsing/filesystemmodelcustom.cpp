#include "browsing/filesystemmodelcustom.h"

#include "browsing/logging.h"

FileSystemModelCustom::FileSystemModelCustom(QObject *parent)
    : QFileSystemModel(parent)
{
    // No renames through the tree, and no file operations behind the core's back.
    setReadOnly(true);
}

Qt::ItemFlags FileSystemModelCustom::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

bool FileSystemModelCustom::dropMimeData(const QMimeData *, Qt::DropAction, int, int,
                                         const QModelIndex &)
{
    // Every move goes through the core, which keeps its listing and open documents in step.
    qCWarning(lcBrowsing) << "Folder tree: drop on the model itself refused";
    return false;
}
