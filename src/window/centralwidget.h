#pragma once

#include <QStackedWidget>

#include <memory>

class DocumentWidget;

// The page shown in the middle of the main window.
enum ViewMode : int {
    DocumentView = 0,
    FolderView = 1,
};

// The page switch of the main window: the document view (page 0) and the folder page (page 1).
// Changing the page starts or stops playback in the viewer and gives the page the focus; asking
// for the page already shown changes nothing. Both pages are the switch's Qt children; the
// shared pointers it keeps do not own them. Without a folder page the switch stays on the
// document view.
class CentralWidget : public QStackedWidget
{
    Q_OBJECT

public:
    CentralWidget(std::shared_ptr<DocumentWidget> documentView, std::shared_ptr<QWidget> folderView,
                  QWidget *parent);
    ~CentralWidget() override;

    ViewMode viewMode() const { return m_viewMode; }

public slots:
    void showDocumentView();
    void showFolderView();
    void toggleViewMode();

private:
    std::shared_ptr<DocumentWidget> m_documentView;
    std::shared_ptr<QWidget> m_folderView;
    ViewMode m_viewMode = DocumentView;
};
