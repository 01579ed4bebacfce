#include "app/translations.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "window/mw.h"
#include "window/windowstatekeeper.h"

#include <QApplication>
#include <QLayout>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The screen the window must fit: 1024 x 768 with a 24-pixel panel at the bottom.
const QRect kSmallScreen(0, 0, 1024, 744);

std::unique_ptr<QPixmap> picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return std::make_unique<QPixmap>(QPixmap::fromImage(image));
}

// The shown widgets of the window that ask for more room than the limit, with their minimums,
// outermost first, for the failure message.
QStringList widestWidgets(const QWidget *widget, QSize limit, int depth = 0)
{
    QStringList found;
    const QSize asked = widget->minimumSizeHint().expandedTo(widget->minimumSize());
    if (asked.width() > limit.width() || asked.height() > limit.height()) {
        found << QStringLiteral("%1%2 \"%3\": %4 x %5")
                     .arg(QString(depth * 2, QLatin1Char(' ')), QLatin1String(widget->metaObject()->className()),
                          widget->objectName())
                     .arg(asked.width())
                     .arg(asked.height());
    }
    for (const QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            found << widestWidgets(child, limit, depth + 1);
    }
    return found;
}

// One language's catalogues, the program's and Qt's, installed for the lifetime of the object.
class Language
{
public:
    explicit Language(QLocale::Language language)
    {
        m_loaded = m_app.load(appCatalogue(language)) && m_qt.load(qtCatalogue(language));
        QCoreApplication::installTranslator(&m_app);
        QCoreApplication::installTranslator(&m_qt);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_app);
    }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_app;
    QTranslator m_qt;
    bool m_loaded = false;
};

enum class Page { EmptyDocumentView, Picture, CropPanel, InfoPanel, FolderPage };

// Brings a shown window with its full interface to the page.
void showPage(MW &window, Page page)
{
    window.setupFullUi();
    if (page == Page::EmptyDocumentView)
        return;
    window.setDirectoryPath(QDir::tempPath());
    window.showImage(picture(1600, 1200));
    window.setCurrentInfo(0, 12, QDir::tempPath() + QStringLiteral("/a picture with a rather long name.png"),
                          QStringLiteral("a picture with a rather long name.png"), QSize(1600, 1200), 123456,
                          false, false, false);
    if (page == Page::CropPanel)
        window.showCropPanel();
    else if (page == Page::InfoPanel)
        window.toggleImageInfoOverlay();
    else if (page == Page::FolderPage)
        window.enableFolderView();
    QCoreApplication::sendPostedEvents();
}

} // namespace

// The main window opens whole on a 1024 x 768 screen on every page and in long-worded and
// right-to-left languages: nothing in it asks for more room than the screen has, and it is
// placed so that its frame stays on the screen.
class WindowFitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void fitsASmallScreen_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("page");
        const QList<std::pair<const char *, QLocale::Language>> languages = {
            {"English", QLocale::English}, {"German", QLocale::German}, {"Arabic", QLocale::Arabic}};
        const QList<std::pair<const char *, Page>> pages = {{"empty document view", Page::EmptyDocumentView},
                                                            {"picture", Page::Picture},
                                                            {"crop panel", Page::CropPanel},
                                                            {"information panel", Page::InfoPanel},
                                                            {"folder page", Page::FolderPage}};
        for (const auto &[languageName, language] : languages) {
            for (const auto &[pageName, page] : pages)
                QTest::addRow("%s, %s", languageName, pageName) << int(language) << int(page);
        }
    }
    void fitsASmallScreen()
    {
        QFETCH(int, language);
        QFETCH(int, page);
        const Language catalogues{QLocale::Language(language)};
        QVERIFY(catalogues.loaded());
        ScopedSettings settings;
        MW window;
        window.stateKeeper()->setScreenAreaSource([] { return QList<QRect>{kSmallScreen}; });
        window.stateKeeper()->restoreWindowGeometry();
        window.showDefault();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        showPage(window, Page(page));
        window.layout()->activate();

        const QMargins frame = WindowStateKeeper::kAssumedFrame;
        const QSize room = kSmallScreen.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        const QString culprits = widestWidgets(&window, room).join(QLatin1Char('\n'));
        QVERIFY2(window.minimumSizeHint().width() <= room.width()
                     && window.minimumSizeHint().height() <= room.height(),
                 qPrintable(culprits));
        QVERIFY2(window.minimumSize().width() <= room.width() && window.minimumSize().height() <= room.height(),
                 qPrintable(culprits));
        // Placed whole on the screen, frame and all, at the size it really has.
        const QRect placed = window.stateKeeper()->windowedGeometry();
        QCOMPARE(placed.size(), window.size());
        QVERIFY2(kSmallScreen.contains(placed.adjusted(0, 0, frame.left() + frame.right(),
                                                       frame.top() + frame.bottom())),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())));
    }
};

LUMENO_TEST(WindowFitsTest)
#include "windowfitstest.moc"
