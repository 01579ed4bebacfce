#pragma once

#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace Ui {
class PrintDialog;
}

// Prints a picture on one of the system's printers or exports it as a one-page A4 PDF file, with
// a small picture of the page. The choices (printer, orientation, colour mode, fit to page and
// whether the PDF export was used last) are kept in the state file from one opening to the next.
//
// Without an installed printer only the export is offered. A print or export that cannot be
// carried out is reported through failed(); an export writes its file only once the whole
// document is made, the way a picture is saved, so a failure leaves no partial file.
class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PrintDialog(QWidget *parent);
    ~PrintDialog() override;

    void setImage(std::shared_ptr<QImage> image);
    // The name the export proposes; an empty path leaves no name to propose.
    void setOutputPath(const QString &path);
    QString outputPath() const;

    // Replaces the file dialog of the export: given the proposed path, answers the chosen one
    // (empty for cancel). An empty function restores the file dialog.
    using PathChooser = std::function<QString(const QString &proposed)>;
    void setPathChooser(PathChooser chooser);

    // Paints image into target on printer; false, with the reason, when the printer or its
    // file cannot be opened or the job does not finish.
    static bool paintImage(QPrinter *printer, const QImage &image, const QRectF &target,
                           QString *reason);

signals:
    // A print or export that did not happen, with what to tell the user.
    void failed(const QString &message);

public slots:
    void print();
    void exportPdf();
    QRectF getImagePrintRect(QPrinter *printer);
    void updatePreview();
    void setLandscape(bool landscape);
    void onPrinterSelected(const QString &name);
    QString pdfPathDialog();

private:
    QImage imageToPrint(QPrinter::ColorMode mode) const;
    void fail(const QString &reason);

    std::unique_ptr<Ui::PrintDialog> m_ui;
    std::shared_ptr<QImage> m_image;
    QPrinter m_pdfPrinter;
    std::unique_ptr<QPrinter> m_printer;
    bool m_pdfDefault = false;
    PathChooser m_pathChooser;
};
