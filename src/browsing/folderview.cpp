/*
 * Presents a folder page: a places panel with bookmarks and a directory tree beside a
 * FolderGridView, under a bar of buttons and a zoom slider. Calls from the presenter's view
 * interface are forwarded to the grid, and the grid's signals are relayed outward. Tree and
 * bookmark clicks, drops, the home and refresh buttons and the Go-to prompt become the
 * directorySelected, moveUrlsRequested and refreshSelected signals. The Go-to prompt and its
 * warning are swappable function objects that default to dialogs. setDirectoryPath and
 * onTreeDirectoryLoaded share m_treeListingsAwaited and m_treeRevealPath, so the tree scrolls to
 * the current folder once per listing it asked for.
 */
#include "browsing/folderview.h"

#include "browsing/bookmarkswidget.h"
#include "browsing/droppedpaths.h"
#include "browsing/filesystemmodelcustom.h"
#include "browsing/foldergridview.h"
#include "browsing/logging.h"
#include "browsing/treeviewcustom.h"
#include "core/actionmanager.h"
#include "core/settings.h"
#include "model/directorypresenter.h"
#include "ui_folderview.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The parent argument is ignored. Returns nullopt when the dialog is cancelled, otherwise the text
// as typed, untrimmed.
std::optional<QString> askWithDialog(QWidget *, const QString &current)
{
    QInputDialog dialog;
    dialog.setWindowTitle(FolderView::tr("Go to"));
    dialog.setLabelText(FolderView::tr("Please input directory path"));
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void warnWithDialog(QWidget *parent, const QString &text)
{
    // The box is modal over the page's top-level window, or has no parent when none is given.
    QMessageBox box(QMessageBox::Warning, FolderView::tr("Go to"), text, QMessageBox::Ok,
                    parent ? parent->window() : nullptr);
    // A path is shown as it is spelled, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

FolderView::FolderView(QWidget *parent)
    : FloatingWidgetContainer(parent)
    , m_ui(std::make_unique<Ui::FolderView>())
    , m_goToPrompt(askWithDialog)
    , m_warning(warnWithDialog)
{
    // setupUi must come first: everything below reaches the widgets through m_ui.
    m_ui->setupUi(this);
    // The page reads in the language's direction, though the window around it keeps left to
    // right: in Arabic the places panel stands on the right, the tree opens to the left and the
    // grid fills its rows from the right.
    setLayoutDirection(QGuiApplication::layoutDirection());

    // The tree's font size is set from the application font through a style sheet.
    m_ui->dirTreeView->setStyleSheet(
        QStringLiteral("font: %1pt;").arg(QApplication::font().pointSize()));
    m_treeModel = new FileSystemModelCustom(this);
    // The tree lists directories only, without the . and .. entries.
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_ui->dirTreeView->setModel(m_treeModel);
    // QFileSystemModel's size, type and date columns are hidden, leaving only the name.
    m_ui->dirTreeView->setColumnHidden(1, true);
    m_ui->dirTreeView->setColumnHidden(2, true);
    m_ui->dirTreeView->setColumnHidden(3, true);
    m_ui->dirTreeView->setRootIndex(m_treeModel->setRootPath(QString()));

    m_ui->upButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/up16.png"));
    m_ui->upButton->setToolTip(tr("Up"));
    m_ui->upButton->setAction(QStringLiteral("goUp"));
    m_ui->upButton->setTriggerMode(ActionButtonTriggerMode::TriggerRelease);
    m_ui->folderButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/folder16.png"));
    m_ui->folderButton->setToolTip(tr("Go to"));
    m_ui->refreshButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/refresh16.png"));
    m_ui->refreshButton->setToolTip(tr("Refresh"));
    m_ui->compareButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/compare16.png"));
    m_ui->compareButton->setToolTip(tr("Compare"));
    m_ui->slideshowButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel/slideshow16.png"));
    m_ui->slideshowButton->setToolTip(tr("Slideshow"));
    m_ui->slideshowButton->hide();
    m_ui->newBookmarkButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel-small/add-new12.png"));
    m_ui->newBookmarkButton->setToolTip(tr("Add"));
    m_ui->homeButton->setIconPath(QStringLiteral(":res/icons/common/buttons/panel-small/home12.png"));
    m_ui->homeButton->setToolTip(tr("Home"));

    FolderGridView *gridView = m_ui->thumbnailGrid;
    // The slider counts in zoom steps: 100/10 = 10 to 200/10 = 20, and a 150-pixel size shows as
    // 15.
    m_ui->zoomSlider->setMinimum(FolderGridView::kThumbnailSizeMinimum / FolderGridView::kZoomStep);
    m_ui->zoomSlider->setMaximum(FolderGridView::kThumbnailSizeMaximum / FolderGridView::kZoomStep);
    m_ui->zoomSlider->setSingleStep(1);
    m_ui->zoomSlider->setPageStep(1);
    m_ui->zoomSlider->setValue(gridView->thumbnailSize() / FolderGridView::kZoomStep, true);

    // The second pane gets nearly all extra width when the page grows.
    m_ui->splitter->setStretchFactor(1, 50);
    m_ui->splitter->setHandleWidth(4);

    // These grid signals reach the outside under the page's own signal names.
    connect(gridView, &FolderGridView::thumbnailsRequested, this, &FolderView::thumbnailsRequested);
    connect(gridView, &FolderGridView::itemActivated, this, &FolderView::itemActivated);
    connect(gridView, &FolderGridView::draggedOut, this, &FolderView::draggedOut);
    connect(gridView, &FolderGridView::draggedOver, this, &FolderView::draggedOver);
    connect(gridView, &FolderGridView::droppedInto, this, &FolderView::droppedInto);
    connect(gridView, &FolderGridView::thumbnailSizeChanged, this, &FolderView::onThumbnailSizeChanged);
    // Each selection change re-evaluates the compare button.
    connect(gridView, &FolderGridView::selectionChanged, this, &FolderView::onSelectChanged);
    connect(m_ui->bookmarksWidget, &BookmarksWidget::bookmarkClicked, this, &FolderView::onBookmarkClicked);
    connect(m_ui->bookmarksWidget, &BookmarksWidget::droppedIn, this, &FolderView::onDroppedInBookmark);
    connect(m_ui->bookmarksLabel, &ClickableLabel::clicked, this, &FolderView::toggleBookmarks);
    connect(m_ui->directoriesLabel, &ClickableLabel::clicked, this, &FolderView::toggleFilesystemView);
    connect(m_ui->dirTreeView, &TreeViewCustom::clicked, this, &FolderView::onTreeViewClicked);
    connect(m_ui->dirTreeView, &TreeViewCustom::droppedIn, this, &FolderView::onDroppedInByIndex);
    connect(m_treeModel, &QFileSystemModel::directoryLoaded, this, &FolderView::onTreeDirectoryLoaded);
    connect(m_ui->homeButton, &IconButton::clicked, this, &FolderView::onHomeBtn);
    connect(m_ui->folderButton, &IconButton::clicked, this, &FolderView::onFolderButn);
    connect(m_ui->refreshButton, &IconButton::clicked, this, &FolderView::onRefreshButn);
    connect(m_ui->newBookmarkButton, &IconButton::clicked, this, &FolderView::newBookmark);
    // Commands run by name through the action manager, as their keys would run them.
    connect(m_ui->compareButton, &IconButton::clicked, this,
            []() { ActionManager::init()->invokeAction(QStringLiteral("compare")); });
    connect(m_ui->slideshowButton, &IconButton::clicked, this,
            []() { ActionManager::init()->invokeAction(QStringLiteral("toggleSlideshow")); });
    connect(m_ui->zoomSlider, &QContinuesSlider::valueChanged, this, &FolderView::onZoomSliderValueChanged);
    connect(m_ui->splitter, &QSplitter::splitterMoved, this, &FolderView::onSplitterMoved);

    // Settings are read once now, then on every change. onSelectChanged runs here to give the
    // compare button its initial state, and the page starts hidden.
    readSettings();
    QSizePolicy policy = sizePolicy();
    // A hidden page keeps its place in the parent layout, so showing it does not shift its
    // neighbours.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    connect(Settings::instance(), &Settings::settingsChanged, this, &FolderView::readSettings);
    onSelectChanged();
    hide();
}

FolderView::~FolderView() = default;

FolderGridView *FolderView::grid() const
{
    return m_ui->thumbnailGrid;
}

// Trims the answer and returns it only if it names an existing directory, else an empty string; "
// /tmp  " gives "/tmp".
QString FolderView::goToTarget(const QString &answer)
{
    const QString path = answer.trimmed();
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return path;
}

// Tells apart a path that exists but is not a folder from one that does not exist, using the same
// trimmed path as goToTarget.
QString FolderView::goToProblem(const QString &answer)
{
    const QString path = answer.trimmed();
    const QFileInfo info(path);
    if (info.exists())
        return tr("\"%1\" is not a folder.").arg(path);
    return tr("There is no folder \"%1\".").arg(path);
}

void FolderView::setGoToPrompt(GoToPrompt prompt)
{
    // An empty function object restores the dialog prompt, so m_goToPrompt is never left empty.
    m_goToPrompt = prompt ? std::move(prompt) : GoToPrompt(askWithDialog);
}

void FolderView::setWarningPresenter(WarningPresenter presenter)
{
    // Likewise, an empty presenter falls back to the warning dialog.
    m_warning = presenter ? std::move(presenter) : WarningPresenter(warnWithDialog);
}

void FolderView::setVisible(bool visible)
{
    // Focus follows visibility: the grid takes the keyboard when the page shows and gives it up
    // when it hides.
    FloatingWidgetContainer::setVisible(visible);
    if (visible)
        m_ui->thumbnailGrid->setFocus(Qt::OtherFocusReason);
    else
        m_ui->thumbnailGrid->clearFocus();
}

void FolderView::readSettings()
{
    Settings *settings = Settings::instance();
    // Labels show in every folder view mode except ThumbnailsOnly.
    m_ui->thumbnailGrid->setShowLabels(settings->folderViewMode() != FolderViewMode::ThumbnailsOnly);
    m_ui->bookmarksWidget->setVisible(settings->placesPanelBookmarksExpanded());
    m_ui->dirTreeView->setVisible(settings->placesPanelTreeExpanded());
    // The places panel gets its stored width; the 1 is only a placeholder that the grid pane's
    // stretch grows.
    m_ui->splitter->setSizes({settings->placesPanelWidth(), 1});
}

// ---------------------------------------------------------------------------------------------
// The grid's part of the view interface

void FolderView::populate(int count)
{
    // This and the methods below are one-line forwards to the grid.
    m_ui->thumbnailGrid->populate(count);
}

void FolderView::setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb)
{
    m_ui->thumbnailGrid->setThumbnail(pos, std::move(thumb));
}

void FolderView::select(QList<int> indexes)
{
    m_ui->thumbnailGrid->select(indexes);
}

void FolderView::select(int index)
{
    m_ui->thumbnailGrid->select(index);
}

QList<int> FolderView::selection()
{
    return m_ui->thumbnailGrid->selection();
}

void FolderView::focusOn(int index)
{
    m_ui->thumbnailGrid->focusOn(index);
}

void FolderView::insertItem(int index)
{
    m_ui->thumbnailGrid->insertItem(index);
}

void FolderView::removeItem(int index)
{
    m_ui->thumbnailGrid->removeItem(index);
}

void FolderView::reloadItem(int index)
{
    m_ui->thumbnailGrid->reloadItem(index);
}

void FolderView::setDragHover(int index)
{
    m_ui->thumbnailGrid->setDragHover(index);
}

void FolderView::connectSignals(DirectoryPresenter &presenter)
{
    presenter.connectView(this);
}

void FolderView::addItem()
{
    m_ui->thumbnailGrid->addItem();
}

void FolderView::onSortingChanged(SortingMode)
{
    // The order is the presenter's business; the page shows what it is given.
}

// ---------------------------------------------------------------------------------------------
// Path bar and places panel

void FolderView::setDirectoryPath(QString path)
{
    // The path bar and bookmarks follow every call, even when the tree already shows the folder.
    m_ui->pathLabel->setText(path);
    m_ui->bookmarksWidget->onPathChanged(path);

    TreeViewCustom *tree = m_ui->dirTreeView;
    const QModelIndex current = tree->currentIndex();
    // The tree already stands on this folder, so none of the reveal work below is repeated.
    if (current.isValid() && m_treeModel->filePath(current) == path)
        return;
    const QModelIndex target = m_treeModel->index(path);
    // Folders never asked for are not on their way: drop them, and await the listings that the
    // reveal below asks for (the scroll expands the branch, which fetches each folder).
    m_treeListingsAwaited.removeIf([this](const QString &folder) {
        return m_treeModel->canFetchMore(m_treeModel->index(folder));
    });
    // Every folder from the target up to the root that still has an unfetched listing is awaited.
    // For /a/b/c with /a/b and /a/b/c not yet listed, both are added.
    for (QModelIndex folder = target; folder.isValid(); folder = folder.parent()) {
        if (m_treeModel->canFetchMore(folder))
            m_treeListingsAwaited.insert(m_treeModel->filePath(folder));
    }
    // An empty reveal path turns off the later scrolls in revealInTree and onTreeDirectoryLoaded.
    m_treeRevealPath = target.isValid() ? m_treeModel->filePath(target) : QString();
    // The target's expanded state is read before a possible collapseAll, so it can be expanded
    // again afterwards.
    const bool wasExpanded = target.isValid() && tree->isExpanded(target);
    // Leave the branches the user did not open collapsed behind us.
    if (current.isValid() && !tree->isExpanded(current.parent()))
        tree->collapseAll();
    tree->setCurrentIndex(target);
    if (wasExpanded)
        tree->expand(target);
    // The model fills the branches on its own thread: scroll once they had time to arrive, and
    // again as late listings of the branch arrive (onTreeDirectoryLoaded).
    QTimer::singleShot(150, this, &FolderView::fsTreeScrollToCurrent);
}

void FolderView::fsTreeScrollToCurrent()
{
    // Scrolls only as far as needed to bring the current tree row into view.
    m_ui->dirTreeView->scrollTo(m_ui->dirTreeView->currentIndex(), QAbstractItemView::EnsureVisible);
}

void FolderView::revealInTree()
{
    // Scrolls only while the tree's current row is still the revealed folder, so a row the user
    // has picked since is left alone.
    if (!m_treeRevealPath.isEmpty()
        && m_treeModel->filePath(m_ui->dirTreeView->currentIndex()) == m_treeRevealPath)
        fsTreeScrollToCurrent();
}

void FolderView::onTreeDirectoryLoaded(const QString &path)
{
    // Once for each listing asked for: a later one of the same folder (after a change on disk,
    // or the user expanding it) does not pull the tree back.
    const QString folder = QDir::cleanPath(path);
    // Listings not awaited are ignored, and each awaited one is consumed here. The path is
    // normalised first to match the entries stored from filePath.
    if (!m_treeListingsAwaited.remove(folder) || m_treeRevealPath.isEmpty())
        return;
    // A trailing slash keeps sibling names apart: revealing /a/bc does not match a listing of
    // /a/b, since /a/bc does not start with "/a/b/".
    const QString branch = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folder != m_treeRevealPath && !m_treeRevealPath.startsWith(branch))
        return;
    // The model sorts the new rows from a zero timer that posts the sort: a zero timer started
    // after it, posting the scroll, comes after the sort.
    QTimer::singleShot(0, this, [this]() {
        QMetaObject::invokeMethod(this, &FolderView::revealInTree, Qt::QueuedConnection);
    });
}

void FolderView::onTreeViewClicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    // The absolute path of the clicked folder is passed on; invalid indexes are ignored.
    emit directorySelected(m_treeModel->fileInfo(index).absoluteFilePath());
}

void FolderView::onBookmarkClicked(QString dirPath)
{
    emit directorySelected(dirPath);
}

void FolderView::onDroppedInByIndex(QStringList paths, QModelIndex index)
{
    if (!index.isValid())
        return;
    // A drop on a tree row moves into that row's folder, through the same filter as bookmark
    // drops.
    requestMove(paths, m_treeModel->filePath(index));
}

void FolderView::onDroppedInBookmark(QStringList paths, QString dirPath)
{
    requestMove(paths, dirPath);
}

void FolderView::requestMove(const QStringList &paths, const QString &destination)
{
    // DroppedPaths decides which paths may go into the destination. When none remain, no move is
    // requested.
    const QStringList movable = DroppedPaths::movableInto(paths, destination);
    if (!movable.isEmpty())
        emit moveUrlsRequested(movable, destination);
}

void FolderView::toggleBookmarks()
{
    // Flips the bookmarks list between shown and hidden; this is not written back to the settings
    // here.
    m_ui->bookmarksWidget->setVisible(m_ui->bookmarksWidget->isHidden());
}

void FolderView::toggleFilesystemView()
{
    m_ui->dirTreeView->setVisible(m_ui->dirTreeView->isHidden());
}

void FolderView::newBookmark()
{
    // Picking a folder adds it as a bookmark through fileSelected; cancelling adds nothing.
    QFileDialog dialog(nullptr, tr("Select Directory"), QDir::homePath());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    connect(&dialog, &QFileDialog::fileSelected, m_ui->bookmarksWidget, &BookmarksWidget::addBookmark);
    dialog.exec();
}

void FolderView::onHomeBtn()
{
    emit directorySelected(QDir::homePath());
}

void FolderView::onFolderButn()
{
    // The prompt starts from the current path. Cancel or a blank answer ends quietly, with no
    // warning.
    const std::optional<QString> answer = m_goToPrompt(this, m_ui->pathLabel->text());
    if (!answer || answer->trimmed().isEmpty())
        return;
    const QString path = goToTarget(*answer);
    if (path.isEmpty()) {
        // A path that is not an existing folder is logged and explained to the user, and the page
        // stays where it is.
        qCInfo(lcBrowsing) << "Go to: not an existing folder:" << *answer;
        m_warning(this, goToProblem(*answer));
        return;
    }
    emit directorySelected(path);
}

void FolderView::onRefreshButn()
{
    // Refreshes the folder shown in the path bar.
    emit refreshSelected(m_ui->pathLabel->text());
}

void FolderView::onSplitterMoved()
{
    // The places panel's new width is stored, and readSettings restores it from there.
    Settings::instance()->setPlacesPanelWidth(m_ui->placesPanel->width());
}

// ---------------------------------------------------------------------------------------------
// Zoom, top bar, events

void FolderView::onZoomSliderValueChanged(int value)
{
    // Slider value 15 asks the grid for size 150; the grid clamps it and reports back through
    // thumbnailSizeChanged.
    m_ui->thumbnailGrid->setThumbnailSize(value * FolderGridView::kZoomStep);
}

void FolderView::onThumbnailSizeChanged(int newSize)
{
    // Quietly: the slider must not send the size straight back to the grid.
    m_ui->zoomSlider->setValue(newSize / FolderGridView::kZoomStep, true);
    // The size is stored on each change, whether it came from the slider, the wheel or a key.
    Settings::instance()->setFolderViewIconSize(newSize);
}

void FolderView::onSelectChanged()
{
    // Compare needs at least two selected items.
    m_ui->compareButton->setEnabled(m_ui->thumbnailGrid->selection().size() > 1);
}

void FolderView::onFullscreenModeChanged(bool mode)
{
    // In fullscreen the spacer shrinks to nothing. The layout is invalidated so the new size takes
    // effect.
    m_ui->horizontalSpacer_2->changeSize(mode ? 0 : 2, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->horizontalLayout_5->invalidate();
}

void FolderView::resizeEvent(QResizeEvent *event)
{
    // Replaces the container's handling: the page has no floating children to re-place.
    QWidget::resizeEvent(event);
    // Below kSliderMinimumPageWidth the zoom slider is hidden and its spacer shrinks to zero
    // width.
    const bool wide = event->size().width() >= kSliderMinimumPageWidth;
    m_ui->zoomSlider->setVisible(wide);
    if (wide)
        m_ui->horizontalSpacer->changeSize(12, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    else
        m_ui->horizontalSpacer->changeSize(0, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->horizontalLayout_5->invalidate();
}

void FolderView::focusInEvent(QFocusEvent *)
{
    // Focus given to the page is passed to the grid, so keys reach it.
    m_ui->thumbnailGrid->setFocus(Qt::OtherFocusReason);
}

void FolderView::wheelEvent(QWheelEvent *event)
{
    // Turns over the page's own background stop here rather than reach the window.
    event->accept();
}

void FolderView::paintEvent(QPaintEvent *)
{
    // Drawing PE_Widget lets style sheets paint this page's background, which a plain QWidget
    // subclass does not do by itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
