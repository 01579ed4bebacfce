#pragma once

#include "core/sortingmode.h"
#include "model/idirectoryview.h"
#include "widgets/floatingwidgetcontainer.h"

#include <QMimeData>
#include <QModelIndex>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FileSystemModelCustom;
class FolderGridView;
namespace Ui {
class FolderView;
}

// The folder page: the open folder as a thumbnail grid beside a places panel (bookmarks above,
// the computer's folder tree below), under a top bar with the path, Go-to, Refresh, Compare
// and the zoom slider. Every item operation goes to the grid; what the user asks for (another
// folder, a refresh, a move of dropped files) leaves as a signal for the window's core. The
// page opens nothing itself.
class FolderView : public FloatingWidgetContainer, public IDirectoryView
{
    Q_OBJECT

public:
    explicit FolderView(QWidget *parent = nullptr);
    ~FolderView() override;

    // Asks for the folder to go to, starting from the open one's path; nothing when cancelled.
    using GoToPrompt = std::function<std::optional<QString>(QWidget *parent, const QString &current)>;
    // Tells the user why a Go-to went nowhere.
    using WarningPresenter = std::function<void(QWidget *parent, const QString &text)>;

    // The folder an answer of the Go-to dialog names: the trimmed text when it is an existing
    // folder, otherwise empty.
    static QString goToTarget(const QString &answer);
    // What the user is told when the trimmed answer names no folder.
    static QString goToProblem(const QString &answer);
    // Null restores the dialogs.
    void setGoToPrompt(GoToPrompt prompt);
    void setWarningPresenter(WarningPresenter presenter);
    // Below this width the top bar drops the zoom slider.
    static constexpr int kSliderMinimumPageWidth = 510;

    FolderGridView *grid() const;

    // Showing the page gives its grid the keyboard focus, hiding it takes the focus away, however
    // the page is shown or hidden.
    void setVisible(bool visible) override;
    FileSystemModelCustom *treeModel() const { return m_treeModel; }

signals:
    void itemActivated(int index) override;
    void thumbnailsRequested(QList<int> indexes, int size, bool crop, bool force) override;
    void draggedOut() override;
    void draggedToBookmarks(QList<int> indexes) override;
    void sortingSelected(SortingMode mode);
    void directorySelected(QString path);
    void refreshSelected(QString path);
    void showFoldersChanged(bool mode);
    void copyUrlsRequested(QStringList paths, QString path);
    void moveUrlsRequested(QStringList paths, QString path);
    void droppedInto(const QMimeData *data, QObject *source, int targetIndex) override;
    void draggedOver(int index) override;
    void refresh();

public slots:
    void populate(int count) override;
    void setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb) override;
    void select(QList<int> indexes) override;
    void select(int index) override;
    QList<int> selection() override;
    void focusOn(int index) override;
    void setDirectoryPath(QString path) override;
    void insertItem(int index) override;
    void removeItem(int index) override;
    void reloadItem(int index) override;
    void setDragHover(int index) override;
    void connectSignals(DirectoryPresenter &presenter) override;
    void addItem();
    void onFullscreenModeChanged(bool mode);
    void onSortingChanged(SortingMode mode);

protected slots:
    void onThumbnailSizeChanged(int newSize);
    void onZoomSliderValueChanged(int value);
    void onSelectChanged();

private slots:
    void readSettings();
    void onTreeViewClicked(QModelIndex index);
    void onDroppedInByIndex(QStringList paths, QModelIndex index);
    void onDroppedInBookmark(QStringList paths, QString dirPath);
    void toggleBookmarks();
    void toggleFilesystemView();
    void onBookmarkClicked(QString dirPath);
    void newBookmark();
    void fsTreeScrollToCurrent();
    void onTreeDirectoryLoaded(const QString &path);
    void onSplitterMoved();
    void onHomeBtn();
    void onFolderButn();
    void onRefreshButn();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Asks the core to move paths into destination, with only what may go there.
    void requestMove(const QStringList &paths, const QString &destination);

    // Scrolls the tree to the folder it reveals while that is still its current folder.
    void revealInTree();

    std::unique_ptr<Ui::FolderView> m_ui;
    GoToPrompt m_goToPrompt;
    WarningPresenter m_warning;
    FileSystemModelCustom *m_treeModel = nullptr;
    // The tree model lists folders on its own thread, in an order of its own, and sorts what
    // arrived a little later: each listing of a folder of the revealed one's branch can move it
    // out of view again. The folders asked for and not listed yet (of this branch or of an
    // earlier one, still on their way), and the folder the tree reveals.
    QSet<QString> m_treeListingsAwaited;
    QString m_treeRevealPath;
};
