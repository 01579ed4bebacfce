/*
 * Carries out the print command: checks that the selected or current document is a decoded still
 * picture, reports each failure through the window's prompts, and then opens a modal print dialog
 * with a copy of the picture and a proposed PDF path.
 */
#include "app/printcontroller.h"

#include "model/currentdocument.h"
#include "model/directorymodel.h"
#include "model/documents/image.h"
#include "window/printdialog.h"
#include "window/windowprompts.h"

#include <QFileInfo>

PrintController::PrintController(DirectoryModel *model, CurrentDocument *document,
                                 WindowPrompts *prompts)
    : m_model(model)
    , m_document(document)
    , m_prompts(prompts)
{
}

QString PrintController::proposedPdfPath(const QString &folder, const QString &path)
{
    return folder + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
}

void PrintController::print()
{
    // Nothing is printed for an empty folder or while the folder page is shown, and no message is
    // given.
    if (m_model->isEmpty() || m_document->folderPageShown())
        return;
    const QString path = m_document->selectedOrCurrentPath();
    const std::shared_ptr<Image> document = m_model->fetchImage(path);
    if (!document) {
        m_prompts->showError(tr("Could not open image"));
        return;
    }
    if (document->type() != DocumentKind::StillImage) {
        m_prompts->showError(tr("Can only print static images"));
        return;
    }
    const std::shared_ptr<const QImage> picture = document->currentImage();
    if (!picture || picture->isNull()) {
        m_prompts->showError(tr("Could not open image"));
        return;
    }
    PrintDialog dialog(m_prompts->dialogParent());
    QObject::connect(&dialog, &PrintDialog::failed, &dialog,
                     [this](const QString &text) { m_prompts->showError(text); });
    // The dialog gets its own QImage, made from the document's picture, rather than the document's
    // shared pointer.
    dialog.setImage(std::make_shared<QImage>(*picture));
    dialog.setOutputPath(proposedPdfPath(m_model->directoryPath(), path));
    // exec blocks until the dialog closes; its failures reach the prompts through the connection
    // above, which ends with the dialog.
    dialog.exec();
}
