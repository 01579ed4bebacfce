/*
 * Prints the image given by setImage on a system printer or exports it as a one-page PDF, with a
 * live preview of the page. Two printers are kept: m_printer, built again for each printer picked
 * and null while no printer exists, and m_pdfPrinter, an A4 PDF writer that always exists. The
 * constructor restores the options from Settings, and every option change goes through
 * updatePreview. print and exportPdf both place the image with getImagePrintRect, draw it with
 * paintImage, close the dialog and only then report a failure through the failed signal. The
 * destructor writes the options back.
 */
#include "window/printdialog.h"

#include "core/settings.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "window/logging.h"
#include "ui_printdialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cmath>

PrintDialog::PrintDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::PrintDialog>())
    , m_pdfPrinter(QPrinter::ScreenResolution)
{
    m_ui->setupUi(this);
    m_ui->previewLabel->setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QRadioButton, QCheckBox { padding: 4px; }"));

    m_pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    m_pdfPrinter.setPageSize(QPageSize(QPageSize::A4));
    // A single space rather than an empty name, so that the isEmpty check in exportPdf lets the
    // export go on.
    m_pdfPrinter.setOutputFileName(QStringLiteral(" "));

    Settings *settings = Settings::instance();
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        m_ui->printerListComboBox->hide();
        m_ui->printButton->setEnabled(false);
        m_ui->exportPdfButton->setFocus();
    } else {
        m_ui->printerListPlaceholder->hide();
        m_ui->printerListComboBox->addItems(printers);
        QString chosen = settings->lastPrinter();
        if (!printers.contains(chosen))
            chosen = QPrinterInfo::defaultPrinterName();
        m_ui->printerListComboBox->setCurrentText(chosen);
        // Called by hand because the signal connections are made only at the end of the
        // constructor. It reads currentText back because setCurrentText leaves the first printer
        // selected when the chosen name is not in the list.
        onPrinterSelected(m_ui->printerListComboBox->currentText());
        m_pdfDefault = settings->printPdfDefault();
    }

    m_ui->color->setChecked(settings->printColor());
    setLandscape(settings->printLandscape());
    m_ui->fitToPageCheckBox->setChecked(settings->printFitToPage());
    if (m_pdfDefault)
        m_ui->exportPdfButton->setFocus();

    connect(m_ui->cancelButton, &QPushButton::clicked, this, &PrintDialog::close);
    connect(m_ui->printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(m_ui->exportPdfButton, &QPushButton::clicked, this, &PrintDialog::exportPdf);
    connect(m_ui->printerListComboBox, &QComboBox::currentTextChanged, this,
            &PrintDialog::onPrinterSelected);
    connect(m_ui->landscape, &QRadioButton::toggled, this, &PrintDialog::setLandscape);
    connect(m_ui->fitToPageCheckBox, &QCheckBox::toggled, this, &PrintDialog::updatePreview);
    connect(m_ui->color, &QRadioButton::toggled, this, &PrintDialog::updatePreview);
}

PrintDialog::~PrintDialog()
{
    Settings *settings = Settings::instance();
    const QString printerName = m_ui->printerListComboBox->currentText();
    // With no printers the combo box is empty, so the printer remembered from an earlier run is
    // kept.
    if (!printerName.isEmpty())
        settings->setLastPrinter(printerName);
    settings->setPrintLandscape(m_ui->landscape->isChecked());
    settings->setPrintColor(m_ui->color->isChecked());
    settings->setPrintFitToPage(m_ui->fitToPageCheckBox->isChecked());
    settings->setPrintPdfDefault(m_pdfDefault);
}

void PrintDialog::setImage(std::shared_ptr<QImage> image)
{
    m_image = std::move(image);
    updatePreview();
}

void PrintDialog::setOutputPath(const QString &path)
{
    // An empty path becomes the same single space the constructor uses.
    m_pdfPrinter.setOutputFileName(path.isEmpty() ? QStringLiteral(" ") : path);
}

QString PrintDialog::outputPath() const
{
    return m_pdfPrinter.outputFileName();
}

void PrintDialog::setPathChooser(PathChooser chooser)
{
    m_pathChooser = std::move(chooser);
}

void PrintDialog::onPrinterSelected(const QString &name)
{
    m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::ScreenResolution);
    m_printer->setPageOrientation(m_ui->landscape->isChecked() ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
    updatePreview();
}

void PrintDialog::setLandscape(bool landscape)
{
    {
        // Without the blocker, the toggled connection would call setLandscape again. Checking
        // portrait unchecks landscape in their exclusive group, and that toggle is also blocked.
        const QSignalBlocker blocker(m_ui->landscape);
        if (landscape)
            m_ui->landscape->setChecked(true);
        else
            m_ui->portrait->setChecked(true);
    }
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_printer)
        m_printer->setPageOrientation(orientation);
    // Both printers take the orientation, so the preview is right whichever of them it draws from.
    m_pdfPrinter.setPageOrientation(orientation);
    updatePreview();
}

// The result is relative to the printable page rect: centred across it and at its top. For
// example, on a 600x800 page a 200x100 image without fitting gives (200, 0, 200, 100). A 1200x600
// image is scaled to 600x300 at x = 0.
QRectF PrintDialog::getImagePrintRect(QPrinter *printer)
{
    if (!printer || !m_image)
        return QRectF(0, 0, 0, 0);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    QSizeF size = m_image->size();
    // A picture larger than the page either way is scaled into it rather than cut off.
    if (m_ui->fitToPageCheckBox->isChecked() || size.width() > page.width()
        || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    return QRectF(page.width() * 0.5 - size.width() * 0.5, 0, size.width(), size.height());
}

// m_image must not be null; both callers check it first.
QImage PrintDialog::imageToPrint(QPrinter::ColorMode mode) const
{
    // Converted here as well, so that a printer that ignores the colour mode prints grey too.
    return mode == QPrinter::GrayScale ? m_image->convertToFormat(QImage::Format_Grayscale8)
                                       : *m_image;
}

// reason must point to a string; it is set only when false is returned.
bool PrintDialog::paintImage(QPrinter *printer, const QImage &image, const QRectF &target,
                             QString *reason)
{
    QPainter painter;
    if (!painter.begin(printer)) {
        *reason = printer->outputFormat() == QPrinter::PdfFormat
                      ? tr("%1 cannot be written").arg(printer->outputFileName())
                      : tr("the printer %1 is not available").arg(printer->printerName());
        return false;
    }
    painter.drawImage(target, image, QRectF(0, 0, image.width(), image.height()));
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        *reason = tr("the job did not finish");
        return false;
    }
    return true;
}

void PrintDialog::print()
{
    // Nothing to print, so the dialog just closes without reporting a failure.
    if (!m_image || !m_printer) {
        close();
        return;
    }
    const QPrinter::ColorMode mode = m_ui->color->isChecked() ? QPrinter::Color : QPrinter::GrayScale;
    m_printer->setColorMode(mode);
    QString reason;
    const bool printed = paintImage(m_printer.get(), imageToPrint(mode),
                                    getImagePrintRect(m_printer.get()), &reason);
    if (printed)
        m_pdfDefault = false;
    close();
    if (!printed)
        fail(reason);
}

void PrintDialog::exportPdf()
{
    if (!m_image || m_pdfPrinter.outputFileName().isEmpty()) {
        close();
        return;
    }
    const QString path = pdfPathDialog();
    // A cancelled file dialog keeps this dialog open, unlike a failure, which closes it.
    if (path.isEmpty())
        return;
    setOutputPath(path);
    const QPrinter::ColorMode mode = m_ui->color->isChecked() ? QPrinter::Color : QPrinter::GrayScale;
    m_pdfPrinter.setColorMode(mode);

    // The document is made in a private folder first and then written to the chosen path the way
    // a picture is saved: a failure there leaves an existing file as it was, and a file written
    // over keeps its owner and mode.
    QString reason;
    QTemporaryDir work;
    bool done = false;
    if (!work.isValid()) {
        reason = tr("no temporary folder: %1").arg(work.errorString());
    } else {
        const QString draft = work.filePath(QStringLiteral("page.pdf"));
        m_pdfPrinter.setOutputFileName(draft);
        done = paintImage(&m_pdfPrinter, imageToPrint(mode), getImagePrintRect(&m_pdfPrinter), &reason);
        // Put back right after drawing, so outputPath and the next proposed name show the chosen
        // file rather than the draft.
        setOutputPath(path);
        if (done) {
            QFile file(draft);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            SaveFailure failure;
            // An unreadable or empty draft counts as a failure, just like a failed write.
            done = !bytes.isEmpty() && ImageStatic::writeFile(path, bytes, &failure);
            if (!done)
                reason = tr("%1 cannot be written").arg(path);
            // The only good copy of what the file held: the user must know where it is.
            if (!failure.keptCopy.isEmpty())
                reason += QLatin1String("; ") + tr("what it held could not be put back and is kept in %1").arg(failure.keptCopy);
        }
    }
    if (done)
        m_pdfDefault = true;
    close();
    if (!done)
        fail(reason);
}

void PrintDialog::fail(const QString &reason)
{
    qCWarning(lcWindow) << "Printing failed:" << reason;
    emit failed(tr("Could not print: %1").arg(reason));
}

QString PrintDialog::pdfPathDialog()
{
    const QString proposed = m_pdfPrinter.outputFileName();
    if (m_pathChooser)
        return m_pathChooser(proposed);
    // The file dialog asks before an existing file is replaced.
    return QFileDialog::getSaveFileName(this, tr("Choose pdf location"), proposed,
                                        QStringLiteral("*.pdf"));
}

void PrintDialog::updatePreview()
{
    if (!m_image)
        return;
    // With no printer selectable, the preview uses the PDF page.
    QPrinter *printer = m_printer ? m_printer.get() : &m_pdfPrinter;
    const QRectF target = getImagePrintRect(printer);
    const QPageLayout layout = printer->pageLayout();
    const QRect full = layout.fullRectPixels(printer->resolution());
    const QMargins margins = layout.marginsPixels(printer->resolution());

    // The whole sheet is fitted into the label keeping its aspect. f then converts page pixels to
    // label pixels. For example, a sheet 800 wide drawn 200 wide gives f = 0.25, so target x 100
    // with a 40 margin lands at 35.
    QSizeF pageSize(full.width(), full.height());
    pageSize.scale(m_ui->previewLabel->size(), Qt::KeepAspectRatio);
    const int pw = qRound(pageSize.width());
    const int ph = qRound(pageSize.height());
    // A label with no size yet, or an empty page, would give a zero or infinite f.
    if (pw <= 0 || ph <= 0 || full.width() <= 0)
        return;
    const double f = double(pw) / full.width();
    // Margins are added because target is measured from the printable area, while the preview
    // shows the whole sheet.
    const QRect place = QRectF((target.x() + margins.left()) * f, (target.y() + margins.top()) * f,
                               target.width() * f, target.height() * f)
                            .toRect();

    const qreal dpr = qApp->devicePixelRatio();
    // Built at device pixels and tagged with the ratio, so the preview stays sharp on high-density
    // screens.
    QPixmap page(qRound(pw * dpr), qRound(ph * dpr));
    page.setDevicePixelRatio(dpr);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QSize physical(qRound(place.width() * dpr), qRound(place.height() * dpr));
    if (!physical.isEmpty()) {
        QImage scaled = ImageTransforms::smoothlyScaled(*m_image, physical);
        // Grey is previewed from the grayscale radio button; the toggled connection on color also
        // fires when this button changes.
        if (m_ui->grayscale->isChecked())
            scaled = scaled.convertToFormat(QImage::Format_Grayscale8);
        scaled.setDevicePixelRatio(dpr);
        painter.drawImage(place.topLeft(), scaled);
    }
    // Only against a light window colour does the white sheet get a faint outline; the 0.5 offset
    // puts the one-pixel line on whole pixels.
    if (QApplication::palette().color(QPalette::Window).valueF() > 0.45) {
        painter.setOpacity(0.25);
        painter.setPen(Qt::black);
        painter.drawRect(QRectF(0.5, 0.5, qRound(page.width() / dpr) - 1, qRound(page.height() / dpr) - 1));
    }
    painter.end();
    m_ui->previewLabel->setPixmap(page);
}
