#include "app/printcontroller.h"

#include "model/directorymodel.h"
#include "model/documents/image.h"
#include "window/mw.h"
#include "window/printdialog.h"

#include <QFileInfo>

PrintController::PrintController(MW *window, DirectoryModel *model, Host host)
    : m_mw(window)
    , m_model(model)
    , m_host(std::move(host))
{
}

QString PrintController::proposedPdfPath(const QString &folder, const QString &path)
{
    return folder + QLatin1Char('/') + QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
}

void PrintController::print()
{
    if (m_model->isEmpty() || m_host.folderPageShown())
        return;
    PrintDialog dialog(m_mw);
    const QString path = m_host.selectedOrCurrentPath();
    const std::shared_ptr<Image> document = m_model->fetchImage(path);
    if (!document) {
        m_mw->showError(tr("Could not open image"));
        return;
    }
    if (document->type() != DocumentKind::StillImage) {
        m_mw->showError(tr("Can only print static images"));
        return;
    }
    const std::shared_ptr<const QImage> picture = document->currentImage();
    if (!picture || picture->isNull()) {
        m_mw->showError(tr("Could not open image"));
        return;
    }
    QObject::connect(&dialog, &PrintDialog::failed, m_mw, &MW::showError);
    dialog.setImage(std::make_shared<QImage>(*picture));
    dialog.setOutputPath(proposedPdfPath(m_model->directoryPath(), path));
    dialog.exec();
}
