#include "viewing/overlays/imageinfooverlay.h"

#include "core/localetexts.h"
#include "widgets/floatingwidgetcontainer.h"

#include "ui_imageinfooverlay.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The form's minimum sizes, kept wherever the window has room for them.
constexpr QSize kPanelMinimum(280, 360);
constexpr int kTableMinimumHeight = 240;
// The widths of the label and value columns.
constexpr int kLabelColumnWidth = 120;
constexpr int kValueColumnWidth = 142;
// The smallest table that still shows something: two rows.
constexpr int kTableSmallestHeight = 64;

} // namespace

ImageInfoOverlay::ImageInfoOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::ImageInfoOverlay)
{
    m_ui->setupUi(this);
    // The window around the pictures keeps left to right; the panel reads in the interface's
    // direction, mirrored in Arabic: labels on the right, the close button at the top left.
    setLayoutDirection(QGuiApplication::layoutDirection());
    m_ui->closeButn->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/close16.png"));
    m_ui->closeButn->setAccessibleName(QStringLiteral("ButtonSmall"));
    m_ui->closeButn->setAction(QStringLiteral("toggleImageInfo"));
    m_ui->histWidget->setColor(QColor(0x1a, 0x1a, 0x1a));

    QTableWidget *table = m_ui->tableWidget;
    // A value wider than its column (a camera's full model name) wraps at its spaces onto more
    // lines of its row rather than losing its middle; only a single word wider than the column
    // (a long file name without spaces) is still shortened in the middle.
    table->setTextElideMode(Qt::ElideMiddle);
    table->setWordWrap(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setColumnWidth(0, kLabelColumnWidth);
    table->setColumnWidth(1, kValueColumnWidth);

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
        // Each value in its own direction: "101.9 KiB" keeps its number before its unit in a
        // right-to-left panel, an Arabic file name its order in a left-to-right one.
        table->setItem(row, 1, new QTableWidgetItem(isolatedText(value)));
    }
    // Each row as tall as its wrapped text needs, never lower than the usual row.
    const int usual = table->verticalHeader()->defaultSectionSize();
    for (int row = 0; row < table->rowCount(); ++row) {
        table->resizeRowToContents(row);
        if (table->rowHeight(row) < usual)
            table->setRowHeight(row, usual);
    }
    m_ui->widget->setHidden(kind != DocumentKind::StillImage);
    // More or fewer rows, a histogram more or less: the panel takes its new size.
    recalculateGeometry();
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

QSize ImageInfoOverlay::room() const
{
    const QSize container = containerSize();
    if (!container.isValid())
        return QSize();
    const int margin = horizontalMargin();
    return QSize(std::max(0, container.width() - 2 * margin), std::max(0, container.height() - 2 * margin));
}

void ImageInfoOverlay::fitMinimumSizes()
{
    QTableWidget *table = m_ui->tableWidget;
    // The style sheet decides the scroll bar's width: read it once the table is polished.
    table->ensurePolished();
    table->verticalScrollBar()->ensurePolished();
    const int scrollBar = table->verticalScrollBar()->sizeHint().width();
    table->setMinimumWidth(kLabelColumnWidth + kValueColumnWidth + 2 * table->frameWidth() + scrollBar);

    table->setMinimumHeight(kTableMinimumHeight);
    const QSize available = room();
    if (!available.isValid() || !layout()) {
        setMinimumSize(kPanelMinimum);
        return;
    }
    // What a short window lacks comes off the table, down to two rows.
    layout()->invalidate();
    const int needed = std::max(kPanelMinimum.height(), layout()->minimumSize().height());
    const int shortBy = std::max(0, needed - available.height());
    table->setMinimumHeight(std::max(kTableSmallestHeight, kTableMinimumHeight - shortBy));
    setMinimumSize(kPanelMinimum.width(), std::min(kPanelMinimum.height(), available.height()));
}

QSize ImageInfoOverlay::sizeHint() const
{
    // What the content asks for, at least the minimum, at most the room in the window.
    QSize hint = OverlayWidget::sizeHint().expandedTo(minimumSize());
    const QSize available = room();
    if (available.isValid()) {
        hint.setHeight(std::max(std::min(hint.height(), available.height()), minimumHeight()));
        hint.setWidth(std::max(std::min(hint.width(), available.width()), minimumWidth()));
    }
    return hint;
}

void ImageInfoOverlay::recalculateGeometry()
{
    fitMinimumSizes();
    // The layout keeps the sizes it last computed: a table with other rows asks anew.
    m_ui->tableWidget->updateGeometry();
    if (layout())
        layout()->invalidate();
    OverlayWidget::recalculateGeometry();
}

void ImageInfoOverlay::setVisible(bool visible)
{
    // Placed with the sizes the style gives once the panel is polished.
    if (visible)
        recalculateGeometry();
    OverlayWidget::setVisible(visible);
}

void ImageInfoOverlay::wheelEvent(QWheelEvent *event)
{
    // Wheel turns over the panel do not zoom or step the picture beneath.
    event->accept();
}
