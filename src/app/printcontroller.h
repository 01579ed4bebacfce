#pragma once

#include <QCoreApplication>
#include <QString>

class CurrentDocument;
class DirectoryModel;
class WindowPrompts;

// The print command: hands the selected or current still picture (as shown, with an unsaved edit)
// to the print dialog, which prints it or exports it as a PDF file named after the picture.
// Messages are translated in the controller's context.
class PrintController
{
    Q_DECLARE_TR_FUNCTIONS(Core)

public:
    PrintController(DirectoryModel *model, CurrentDocument *document, WindowPrompts *prompts);

    void print();

    // The PDF proposed for the picture at path: in folder, named by the whole name before the
    // last suffix ("a.b.jpg" gives "a.b.pdf").
    static QString proposedPdfPath(const QString &folder, const QString &path);

private:
    DirectoryModel *m_model;
    CurrentDocument *m_document;
    WindowPrompts *m_prompts;
};
