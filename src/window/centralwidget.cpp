/*
 * Switches a stacked widget between the document view at index 0 and an optional folder page at
 * index 1. m_viewMode records the current page. Each switch starts or stops the viewer's playback
 * and moves the focus to the new page; toggleViewMode just calls the opposite show method.
 */
#include "window/centralwidget.h"

#include "viewing/documentwidget.h"
#include "viewing/viewerwidget.h"
#include "window/logging.h"

CentralWidget::CentralWidget(std::shared_ptr<DocumentWidget> documentView,
                             std::shared_ptr<QWidget> folderView, QWidget *parent)
    : QStackedWidget(parent)
    , m_documentView(std::move(documentView))
    , m_folderView(std::move(folderView))
{
    setAttribute(Qt::WA_MouseTracking);
    addWidget(m_documentView.get());
    if (m_folderView)
        addWidget(m_folderView.get());
    setCurrentIndex(0);
}

CentralWidget::~CentralWidget()
{
    // This releases the stored references before the QStackedWidget base deletes the child pages.
    m_folderView.reset();
    m_documentView.reset();
}

void CentralWidget::showDocumentView()
{
    // Returning early keeps a repeated request from restarting playback.
    if (m_viewMode == DocumentView)
        return;
    m_viewMode = DocumentView;
    setCurrentIndex(0);
    widget(0)->setFocus(Qt::OtherFocusReason);
    const std::shared_ptr<ViewerWidget> viewer = m_documentView->viewWidget();
    viewer->startPlayback();
    viewer->showPanelTimed(2000);
}

void CentralWidget::showFolderView()
{
    if (m_viewMode == FolderView)
        return;
    // Without a folder page the mode stays DocumentView, so a toggle keeps landing here.
    if (!m_folderView) {
        qCWarning(lcWindow) << "No folder page to show";
        return;
    }
    m_viewMode = FolderView;
    setCurrentIndex(1);
    m_folderView->show();
    m_folderView->setFocus(Qt::OtherFocusReason);
    // Leaving the document view stops playback, which showDocumentView starts again.
    m_documentView->viewWidget()->stopPlayback();
}

void CentralWidget::toggleViewMode()
{
    if (m_viewMode == DocumentView)
        showFolderView();
    else
        showDocumentView();
}
