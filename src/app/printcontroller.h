#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class DirectoryModel;
class MW;

// The print command: hands the selected or current still picture (as shown, with an unsaved edit)
// to the print dialog, which prints it or exports it as a PDF file named after the picture.
// Messages are translated in the controller's context.
class PrintController
{
    Q_DECLARE_TR_FUNCTIONS(Core)

public:
    struct Host {
        // The last selected file in the folder page, else the current file.
        std::function<QString()> selectedOrCurrentPath;
        std::function<bool()> folderPageShown;
    };

    PrintController(MW *window, DirectoryModel *model, Host host);

    void print();

    // The PDF proposed for the picture at path: in folder, named by the whole name before the
    // last suffix ("a.b.jpg" gives "a.b.pdf").
    static QString proposedPdfPath(const QString &folder, const QString &path);

private:
    MW *m_mw;
    DirectoryModel *m_model;
    Host m_host;
};
