#include "browsing/bookmarksitem.h"

#include "browsing/droppedpaths.h"
#include "widgets/iconbutton.h"
#include "widgets/iconwidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOption>

BookmarksItem::BookmarksItem(QString dirName, QString path, QWidget *parent)
    : QWidget(parent)
    , m_dirName(std::move(dirName))
    , m_path(std::move(path))
{
    setContentsMargins(0, 0, 0, 0);
    setAcceptDrops(true);
    setMouseTracking(true);

    m_folderIcon = new IconWidget(this);
    m_folderIcon->setIconPath(QStringLiteral(":/res/icons/common/menuitem/folder16.png"));
    m_folderIcon->setMinimumSize(16, 16);
    m_folderIcon->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    m_nameLabel = new QLabel(m_dirName, this);
    // A folder's name is text, never markup: "<b>x</b>" is shown as it is spelled.
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_spacer = new QSpacerItem(16, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    m_removeButton = new IconButton(this);
    m_removeButton->setIconPath(QStringLiteral(":/res/icons/common/buttons/panel-small/remove12.png"));
    m_removeButton->setMinimumSize(16, 16);
    m_removeButton->setToolTip(tr("Remove"));
    m_removeButton->setAccessibleName(QStringLiteral("BookmarksItemRemoveLabel"));
    connect(m_removeButton, &IconButton::clicked, this, &BookmarksItem::onRemoveClicked);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(10, 6, 10, 6);
    m_layout->addWidget(m_folderIcon);
    m_layout->addWidget(m_nameLabel);
    m_layout->addSpacerItem(m_spacer);
    m_layout->addWidget(m_removeButton);
}

void BookmarksItem::setHighlighted(bool mode)
{
    if (m_highlighted == mode)
        return;
    m_highlighted = mode;
    setProperty("highlighted", mode);
    // The style sheet reads dynamic properties only when it polishes the widget.
    style()->unpolish(this);
    style()->polish(this);
}

void BookmarksItem::onRemoveClicked()
{
    emit removeClicked(m_path);
}

void BookmarksItem::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that the press does not reach the list beneath.
    event->accept();
}

void BookmarksItem::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit clicked(m_path);
}

void BookmarksItem::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void BookmarksItem::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    setDragHover(true);
}

void BookmarksItem::dragLeaveEvent(QDragLeaveEvent *)
{
    setDragHover(false);
}

void BookmarksItem::dropEvent(QDropEvent *event)
{
    setDragHover(false);
    // The drop itself is not accepted: the core moves the files, and only what makes sense as a
    // move into this folder is passed on.
    const QStringList paths =
        DroppedPaths::movableInto(DroppedPaths::localPaths(event->mimeData()->urls()), m_path);
    if (!paths.isEmpty())
        emit droppedIn(paths, m_path);
}

void BookmarksItem::setDragHover(bool mode)
{
    setProperty("hover", mode);
    update();
}
