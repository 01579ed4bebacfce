/*
 * Builds the popup's rows from one table of widget, action name, label and icon, then hides the
 * resize and folder-view rows and sizes the popup to the rest. Placement goes through setGeometry,
 * which picks the screen under the requested top-left and lets placedOnScreen fold the rectangle
 * into that screen. showAt only supplies the menu's current size. A mouse press inside closes the
 * popup, as does Esc; other keys except Enter go to the action manager.
 */
#include "viewing/contextmenu.h"

#include "core/actionmanager.h"
#include "ui_contextmenu.h"
#include "widgets/translucentwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

ContextMenu::ContextMenu(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ContextMenu>())
{
    m_ui->setupUi(this);
    // As a popup, Qt closes it on a click outside and gives it the keyboard while open.
    setWindowFlags(Qt::Popup);
    setTranslucentWhereComposited(this);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();

    // One row per command; the action name is the ASCII key the row runs and the icon is a
    // resource path.
    struct Row {
        ContextMenuItem *item;
        const char *action;
        QString text;
        const char *icon;
    };
    const Row rows[] = {
        {m_ui->rotateLeft, "rotateLeft", tr("Rotate Left"), ":/res/icons/common/menuitem/rotate-left16.png"},
        {m_ui->rotateRight, "rotateRight", tr("Rotate Right"), ":/res/icons/common/menuitem/rotate-right16.png"},
        {m_ui->flipH, "flipH", tr("Flip H"), ":/res/icons/common/menuitem/flip-h16.png"},
        {m_ui->flipV, "flipV", tr("Flip V"), ":/res/icons/common/menuitem/flip-v16.png"},
        {m_ui->crop, "crop", tr("Crop"), ":/res/icons/common/menuitem/image-crop16.png"},
        {m_ui->resize, "resize", tr("Resize"), ":/res/icons/common/menuitem/resize16.png"},
        {m_ui->trash, "moveToTrash", tr("Move to Trash"), ":/res/icons/common/menuitem/trash16.png"},
        {m_ui->open, "open", tr("Open"), ":/res/icons/common/menuitem/open16.png"},
        {m_ui->folderView, "folderView", tr("Folder View"), ":/res/icons/common/menuitem/folderview16.png"},
        // The folder opens in the desktop's file manager, with the file selected where it can.
        {m_ui->showLocation, "showInDirectory", tr("Show in folder"), ":/res/icons/common/menuitem/folder16.png"},
        {m_ui->settings, "openSettings", tr("Preference"), ":/res/icons/common/menuitem/settings16.png"},
    };
    for (const Row &row : rows) {
        row.item->setAction(QString::fromLatin1(row.action));
        row.item->setText(row.text);
        row.item->setIconPath(QString::fromLatin1(row.icon));
    }
    // These two rows stay hidden, and adjustSize runs after hiding them so the popup's size leaves
    // them out.
    m_ui->resize->hide();
    m_ui->folderView->hide();
    adjustSize();
}

ContextMenu::~ContextMenu() = default;

// The open, preference and folder-view rows stay enabled regardless of the flag.
void ContextMenu::setImageEntriesEnabled(bool enabled)
{
    for (QWidget *row : {static_cast<QWidget *>(m_ui->rotateLeft), static_cast<QWidget *>(m_ui->rotateRight),
                         static_cast<QWidget *>(m_ui->flipH), static_cast<QWidget *>(m_ui->flipV),
                         static_cast<QWidget *>(m_ui->crop), static_cast<QWidget *>(m_ui->resize),
                         static_cast<QWidget *>(m_ui->trash), static_cast<QWidget *>(m_ui->showLocation)})
        row->setEnabled(enabled);
}

QRect ContextMenu::placedOnScreen(QRect geom, QRect screen)
{
    // The requested top edge is kept, so a menu flipped upwards ends exactly at the point.
    // Example: a 200×300 menu at (100, 900) on a 1920×1080 screen has bottom 1199 > 1079, so it
    // moves to span 601..900.
    const int anchorY = geom.top();
    if (geom.bottom() > screen.bottom())
        geom.moveBottom(anchorY);
    if (geom.right() > screen.right())
        geom.moveRight(screen.right());
    // A menu taller than the room above the point, or a point left of or above the screen (a
    // position given for another screen), still opens inside this screen.
    if (geom.top() < screen.top())
        geom.moveTop(screen.top());
    if (geom.left() < screen.left())
        geom.moveLeft(screen.left());
    return geom;
}

void ContextMenu::showAt(QPoint pos)
{
    setGeometry(QRect(pos, size()));
    show();
}

void ContextMenu::setGeometry(QRect geom)
{
    // screenAt gives null for a point on no screen; with no primary screen either, the geometry is
    // used unplaced.
    QScreen *screen = QGuiApplication::screenAt(geom.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        geom = placedOnScreen(geom, screen->geometry());
    QWidget::setGeometry(geom);
}

void ContextMenu::paintEvent(QPaintEvent *)
{
    // A plain QWidget subclass paints no style-sheet background by itself; drawing PE_Widget lets
    // the style paint it.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void ContextMenu::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Any press inside closes the menu after the row under the pointer has handled it.
    hide();
}

void ContextMenu::keyPressEvent(QKeyEvent *event)
{
    // The key is named from its native scan code, so the name does not depend on the keyboard
    // layout's characters.
    const QString key = ActionManager::keyForNativeScanCode(event->nativeScanCode());
    // Esc closes the menu and does nothing more: the view under it stays as it was.
    if (key == QLatin1String("Esc")) {
        hide();
        return;
    }
    // Enter is left to the rows; every other key runs its shortcut.
    if (key != QLatin1String("Enter"))
        ActionManager::init()->processEvent(event);
}
