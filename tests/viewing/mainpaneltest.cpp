/*
 * Checks the main bottom panel and the side navigation panels: which buttons show for each
 * document kind or file, how the zoom slider keeps the viewer's scale reports apart from user
 * moves, where the panels sit and how they are painted, and that their buttons fire the action
 * manager's signals. Each test builds a fresh FloatingWidgetContainer as parent, so the panels
 * size and place themselves against its dimensions, and most tests take their cases from data rows
 * through QFETCH.
 */
#include "core/actionmanager.h"
#include "core/settings.h"
#include "viewing/mainpanel.h"
#include "viewing/navpanel.h"
#include "widgets/actionbutton.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/qdoubleslider.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "pdffixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets DocumentKind be a QTest data column and a QFETCH type in buttonsByKind.
Q_DECLARE_METATYPE(DocumentKind)

namespace {

// "crop fitWindow fitNormal slider" for the controls of the panel that are visible.
QString visibleKindControls(const MainPanel &panel)
{
    QStringList shown;
    // The fixed order makes the result comparable as one string; when no kind control is visible
    // the result is the empty string, which the video, none and out-of-range rows expect.
    for (const char *action : {"crop", "fitWindow", "fitNormal"}) {
        // isVisibleTo asks relative to the panel, so the answer holds even though most tests never
        // show the view.
        if (panel.button(QString::fromLatin1(action))->isVisibleTo(&panel))
            shown << QString::fromLatin1(action);
    }
    if (panel.zoomSlider()->isVisibleTo(&panel))
        shown << QStringLiteral("slider");
    return shown.join(QLatin1Char(' '));
}

} // namespace

class MainPanelTest : public QObject
{
    Q_OBJECT

    ScopedSettings m_settings;
    // Holds the JPEG and PDF written by buttonsForFile; the directory and its files are removed
    // with the test object.
    QTemporaryDir m_dir;

private slots:
    void init() { ActionManager::init()->resetDefaults(); }

    void buttonsByKind_data()
    {
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("still image") << DocumentKind::StillImage << "crop slider";
        QTest::newRow("animation") << DocumentKind::AnimatedImage << "slider";
        QTest::newRow("video") << DocumentKind::VideoFile << "";
        QTest::newRow("pdf") << DocumentKind::PdfDocument << "fitWindow fitNormal";
        QTest::newRow("none") << DocumentKind::None << "";
        // A value matching no enumerator must hide every kind control rather than keep the
        // previous kind's.
        QTest::newRow("out of range") << DocumentKind(17) << "";
    }

    void buttonsByKind()
    {
        QFETCH(DocumentKind, kind);
        QFETCH(QString, shown);
        FloatingWidgetContainer view;
        view.resize(1000, 600);
        MainPanel panel(&view);
        // From every other kind, so no state is left over from the previous one.
        const DocumentKind before[] = {DocumentKind::StillImage, DocumentKind::PdfDocument, DocumentKind::VideoFile};
        for (DocumentKind previous : before) {
            panel.setButtonsForKind(previous);
            panel.setButtonsForKind(kind);
            QCOMPARE(visibleKindControls(panel), shown);
            // These three buttons must stay visible whatever the kind, after every transition.
            for (const char *always : {"moveToTrash", "toggleImageInfo", "folderView"})
                QVERIFY(panel.button(QString::fromLatin1(always))->isVisibleTo(&panel));
        }
    }

    void buttonsForFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("jpeg") << "photo.jpg" << "crop slider";
        QTest::newRow("pdf") << "paper.pdf" << "fitWindow fitNormal";
        QTest::newRow("missing file") << "gone.jpg" << "";
    }

    void buttonsForFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString path = m_dir.filePath(name);
        // Only the first two rows get a file; gone.jpg is never written, so its path does not
        // exist.
        if (name == QLatin1String("photo.jpg"))
            QVERIFY(Fixtures::patternImage(64, 48).save(path, "JPEG"));
        else if (name == QLatin1String("paper.pdf"))
            QVERIFY(PdfFixtures::writePlain(path));
        FloatingWidgetContainer view;
        MainPanel panel(&view);
        // The animation kind shows the slider first, so the file-based call must set the buttons
        // itself: for the missing file it has to hide the slider to give the empty string.
        panel.setButtonsForKind(DocumentKind::AnimatedImage);
        panel.setButtonsForFile(path);
        QCOMPARE(visibleKindControls(panel), shown);
    }

    // The viewer's reports move the slider silently; only the user's moves become scale requests.
    void zoomSliderFeedback()
    {
        FloatingWidgetContainer view;
        MainPanel panel(&view);
        QSignalSpy requested(&panel, &MainPanel::scaleChanged);
        panel.setButtonsForKind(DocumentKind::StillImage);

        // The value clamps to the new minimum of 0.25, and the range update emits no scale request
        // either.
        panel.onScaleRangeChanged(0.25, 8.0);
        QCOMPARE(panel.zoomSlider()->minimum(), 0.25);
        QCOMPARE(panel.zoomSlider()->maximum(), 8.0);
        QCOMPARE(panel.zoomSlider()->value(), 0.25);
        panel.onScaleChanged(1.5);
        QCOMPARE(panel.zoomSlider()->value(), 1.5);
        QCOMPARE(requested.count(), 0);

        // As the user's drag moves it: one request per change, with the slider's value.
        panel.zoomSlider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        panel.zoomSlider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(requested.count(), 2);
        QVERIFY(requested.at(1).at(0).toDouble() > requested.at(0).at(0).toDouble());
        QCOMPARE(requested.at(1).at(0).toDouble(), panel.zoomSlider()->value());
    }

    void bottomPanelLook()
    {
        FloatingWidgetContainer view;
        view.resize(800, 500);
        QPalette background = view.palette();
        background.setColor(QPalette::Window, Qt::magenta);
        view.setPalette(background);
        // Without auto-fill the magenta palette colour would not be painted under the panel in the
        // rendered image.
        view.setAutoFillBackground(true);
        MainPanel panel(&view);
        QCOMPARE(panel.position(), PanelHPosition::PanelBottom);
        // QRect::bottom() is top + height - 1, so 499 in a 500-pixel view means the panel touches
        // the lower edge.
        QCOMPARE(panel.geometry().bottom(), 499);
        QCOMPARE(panel.height(), 79);
        view.show();
        panel.show();
        const QImage shot = Fixtures::rendered(view);
        // The panel is drawn at its opacity of 0.9 over the view.
        const QColor band = Settings::instance()->colorScheme().folderview;
        // Integer blend of nine parts panel to one part view: a panel red of 100 over magenta's
        // 255 gives (900 + 255) / 10 = 115; the tolerance of 2 below absorbs rounding.
        const auto blended = [](int top, int under) { return (top * 9 + under) / 10; };
        const QColor expected(blended(band.red(), 255), blended(band.green(), 0), blended(band.blue(), 255));
        // Samples the panel's top three rows at x 400, the middle of the 800-pixel-wide view.
        for (int y = 0; y < 3; ++y) {
            const QColor seen = shot.pixelColor(400, panel.y() + y);
            QVERIFY2(qAbs(seen.red() - expected.red()) <= 2 && qAbs(seen.green() - expected.green()) <= 2
                         && qAbs(seen.blue() - expected.blue()) <= 2,
                     qPrintable(seen.name()));
        }
    }

    void buttonsRunTheirActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("trash") << "moveToTrash";
        QTest::newRow("information") << "toggleImageInfo";
        QTest::newRow("fit") << "fitWindow";
    }

    void buttonsRunTheirActions()
    {
        QFETCH(QString, action);
        FloatingWidgetContainer view;
        MainPanel panel(&view);
        // The PdfDocument kind makes fitWindow visible, so every row's button can be pressed.
        panel.setButtonsForKind(DocumentKind::PdfDocument);
        // Builds a string-based signal signature the way Qt's SIGNAL macro does, with the leading
        // 2: moveToTrash becomes "2moveToTrash()".
        const QByteArray signal = QByteArray("2") + action.toLatin1() + "()";
        QSignalSpy spy(ActionManager::init(), signal.constData());
        // Runs on the press, before the pointer moves on.
        WidgetInput::press(panel.button(action), QPointF(5, 5));
        // Exactly one emission, from the press alone.
        QCOMPARE(spy.count(), 1);
    }

    void navTriggerAreas_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("inside");
        // At width 1600 an eighth is 200: x 200 is still inside the left area and 201 is outside;
        // on the right the area starts at 1600 - 200 = 1400. The top and bottom rows show that it
        // spans the full height.
        QTest::newRow("left, at an eighth") << true << QPoint(200, 500) << true;
        QTest::newRow("left, past an eighth") << true << QPoint(201, 500) << false;
        QTest::newRow("left, top row") << true << QPoint(0, 0) << true;
        QTest::newRow("left, bottom row") << true << QPoint(10, 999) << true;
        QTest::newRow("right, at an eighth") << false << QPoint(1400, 500) << true;
        QTest::newRow("right, before an eighth") << false << QPoint(1399, 500) << false;
        QTest::newRow("right, edge") << false << QPoint(1599, 10) << true;
    }

    void navTriggerAreas()
    {
        QFETCH(bool, left);
        QFETCH(QPoint, pos);
        QFETCH(bool, inside);
        FloatingWidgetContainer view;
        view.resize(1600, 1000);
        view.show();
        NAVPanel panel(left, &view);
        panel.setPosition(left ? PanelVPosition::PanelLeft : PanelVPosition::PanelRight);
        // The panel's size does not follow the view; centre row 499 puts it midway down the
        // 1000-pixel view, and x sits flush with the chosen edge, 1536 on the right.
        QCOMPARE(panel.size(), QSize(64, 64));
        QCOMPARE(panel.geometry().center().y(), 499);
        QCOMPARE(panel.x(), left ? 0 : 1600 - 64);
        QCOMPARE(panel.triggerRect().contains(pos), inside);
        // The view may be resized afterwards: the area follows.
        view.resize(800, 1000);
        QCOMPARE(panel.triggerRect().contains(QPoint(left ? 100 : 700, 500)), true);
        QCOMPARE(panel.triggerRect().contains(QPoint(left ? 101 : 699, 500)), false);
    }

    void navButtonsStep_data()
    {
        QTest::addColumn<bool>("left");
        QTest::newRow("left") << true;
        QTest::newRow("right") << false;
    }

    void navButtonsStep()
    {
        QFETCH(bool, left);
        FloatingWidgetContainer view;
        view.resize(800, 600);
        NAVPanel panel(left, &view);
        QSignalSpy previous(ActionManager::init(), &ActionManager::prevImage);
        QSignalSpy next(ActionManager::init(), &ActionManager::nextImage);
        // (24, 24) lies inside the button; the left panel must request only the previous image and
        // the right one only the next.
        WidgetInput::click(panel.button(), QPointF(24, 24));
        QCOMPARE(previous.count(), left ? 1 : 0);
        QCOMPARE(next.count(), left ? 0 : 1);
    }
};

LUMENO_TEST(MainPanelTest)
#include "mainpaneltest.moc"
