/*
 * Tests the page switch between the document view and a folder page. It checks which page the
 * switch starts on, how repeated and toggled requests behave, that the folder page takes the
 * focus, and that without a folder page the switch stays on the document view. Pages builds the
 * widgets fresh for each test, with every child parented to one window.
 */
#include "window/centralwidget.h"
#include "viewing/documentwidget.h"
#include "viewing/mainpanel.h"
#include "viewing/viewerwidget.h"
#include "widgets/parentowneddeleter.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QTest>

namespace {

// The page switch with the document view and a plain folder page, as the window builds it.
struct Pages {
    // Declared first, so it is built before the widgets parented to it and destroyed after them.
    QWidget window;
    std::shared_ptr<ViewerWidget> viewer = parentOwned(new ViewerWidget(&window));
    // The document needs the viewer, which is why the viewer is declared above it.
    std::shared_ptr<DocumentWidget> document = parentOwned(new DocumentWidget(viewer, &window));
    std::shared_ptr<QWidget> folder = parentOwned(new QWidget(&window));
    // A raw pointer, because the window owns the central widget.
    CentralWidget *central = new CentralWidget(document, folder, &window);
    Pages()
    {
        // The folder page gets a focus policy so that it can take the focus that
        // folderPageTakesTheFocus expects.
        folder->setFocusPolicy(Qt::StrongFocus);
        central->resize(800, 600);
        window.resize(800, 600);
    }
};

} // namespace

class CentralWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheDocumentViewAndIgnoresRepeats()
    {
        ScopedSettings settings;
        Pages pages;
        pages.window.show();
        QCOMPARE(pages.central->viewMode(), DocumentView);
        QCOMPARE(pages.central->currentWidget(), pages.document.get());
        // The hover panel starts hidden.
        QVERIFY(pages.viewer->mainPanel()->isHidden());

        // Already shown: no timed panel, nothing else.
        pages.central->showDocumentView();
        QVERIFY(pages.viewer->mainPanel()->isHidden());

        pages.central->showFolderView();
        QCOMPARE(pages.central->viewMode(), FolderView);
        QCOMPARE(pages.central->currentWidget(), pages.folder.get());
        pages.central->showFolderView();
        // A repeated request leaves the folder view in place.
        QCOMPARE(pages.central->viewMode(), FolderView);

        // Back to the document view: the hover panel shows for a while.
        pages.central->toggleViewMode();
        QCOMPARE(pages.central->viewMode(), DocumentView);
        QCOMPARE(pages.central->currentWidget(), pages.document.get());
        QVERIFY(!pages.viewer->mainPanel()->isHidden());
    }

    void folderPageTakesTheFocus()
    {
        ScopedSettings settings;
        Pages pages;
        pages.window.show();
        pages.window.activateWindow();
        // Focus only moves inside an active window, so the test waits for it before switching
        // pages.
        QVERIFY(QTest::qWaitForWindowActive(&pages.window));
        pages.central->showFolderView();
        QCOMPARE(QApplication::focusWidget(), pages.folder.get());
    }

    void withoutAFolderPageStaysOnTheDocumentView()
    {
        ScopedSettings settings;
        QWidget window;
        auto viewer = parentOwned(new ViewerWidget(&window));
        auto document = parentOwned(new DocumentWidget(viewer, &window));
        // A null folder page gives a switch that holds only the document page.
        CentralWidget central(document, nullptr, &window);
        QCOMPARE(central.count(), 1);
        central.toggleViewMode();
        QCOMPARE(central.viewMode(), DocumentView);
    }
};

LUMENO_TEST(CentralWidgetTest)
#include "centralwidgettest.moc"
