#include "viewing/overlays/imageinfooverlay.h"

#include "widgets/floatingwidgetcontainer.h"

#include "ui_imageinfooverlay.h"

#include <QWheelEvent>

ImageInfoOverlay::ImageInfoOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::ImageInfoOverlay)
{
    m_ui->setupUi(this);
    m_ui->closeButn->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/close16.png"));
    m_ui->closeButn->setAccessibleName(QStringLiteral("ButtonSmall"));
    m_ui->closeButn->setAction(QStringLiteral("toggleImageInfo"));
    m_ui->histWidget->setColor(QColor(0x1a, 0x1a, 0x1a));

    QTableWidget *table = m_ui->tableWidget;
    table->setTextElideMode(Qt::ElideMiddle);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 142);

    setPosition(FloatingWidgetPosition::Right);
    if (parent)
        setContainerSize(parent->size());
}

ImageInfoOverlay::~ImageInfoOverlay()
{
    delete m_ui;
}

void ImageInfoOverlay::setExifInfo(DocumentKind kind, const Entries &entries)
{
    QTableWidget *table = m_ui->tableWidget;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (const auto &[label, value] : entries) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(label));
        table->setItem(row, 1, new QTableWidgetItem(value));
    }
    m_ui->widget->setHidden(kind != DocumentKind::StillImage);
}

void ImageInfoOverlay::setHistogramImage(const QImage &image)
{
    m_ui->histWidget->setImage(image);
}

QTableWidget *ImageInfoOverlay::table() const
{
    return m_ui->tableWidget;
}

QHistogramWidget *ImageInfoOverlay::histogram() const
{
    return m_ui->histWidget;
}

bool ImageInfoOverlay::histogramShown() const
{
    return !m_ui->widget->isHidden();
}

void ImageInfoOverlay::wheelEvent(QWheelEvent *event)
{
    // Wheel turns over the panel do not zoom or step the picture beneath.
    event->accept();
}
