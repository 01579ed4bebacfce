#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Image;

// The document in front of the user and the folder page's selection, as the commands that act
// on files and pictures see them: which paths a command acts on, and the few things a command
// asks of whoever shows documents (open a path, show a document again, let go of the shown one,
// bring the document's facts up to date). The program's controller implements it over its own
// state; the commands know nothing else of it. GUI thread only.
class CurrentDocument
{
public:
    virtual ~CurrentDocument() = default;

    // The file of the document view; empty while none is current.
    virtual QString currentFilePath() const = 0;
    // Whether the folder page is in front: commands then act on its selection.
    virtual bool folderPageShown() const = 0;
    // The folder page's selected items, in selection order (the last is its current item).
    virtual QStringList selectedPaths() const = 0;
    // Whether a document has been shown since the folder was opened.
    virtual bool documentShown() const = 0;

    // Opens a path as the user gives it: a folder in the folder page, a file in the document view.
    virtual void loadPath(const QString &path) = 0;
    // Shows document in the document view again (null: says it could not be loaded).
    virtual void displayImage(const std::shared_ptr<Image> &document) = 0;
    // Closes the shown document, so that a player or PDF view lets go of its file.
    virtual void closeImage() = 0;
    // The current document's place, size and edited mark are shown anew.
    virtual void updateInfoString() = 0;

    // The last selected item in the folder page, else the current file.
    QString selectedOrCurrentPath() const
    {
        if (!folderPageShown())
            return currentFilePath();
        const QStringList selected = selectedPaths();
        return selected.isEmpty() ? QString() : selected.constLast();
    }
    // What a command acts on: the folder page's selection, else the current file; never an
    // empty path.
    QStringList targetPaths() const
    {
        QStringList paths = folderPageShown() ? selectedPaths() : QStringList{currentFilePath()};
        paths.removeAll(QString());
        return paths;
    }
};
