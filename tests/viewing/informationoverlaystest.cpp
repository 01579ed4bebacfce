/*
 * Tests the two overlay holders and the top-right controls overlay of the picture window, driving
 * each holder only through its public calls and checking the widget it creates. The full-screen
 * line holder is expected to remember texts and show or hide requests until init() creates the
 * line, and then replay them. The information panel holder is expected to keep the last entries
 * and histogram picture while no panel exists, and to build histogram samples only while the panel
 * is open. Other tests cover layout direction, wrapping, fitting the window, close buttons, and
 * holders whose parent widget has been destroyed.
 */
#include "viewing/overlays/controlsoverlay.h"
#include "viewing/overlays/fullscreeninfooverlayholder.h"
#include "viewing/overlays/imageinfooverlayholder.h"
#include "core/actionmanager.h"
#include "widgets/actionbutton.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/qhistogramwidget.h"
#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/textorder.h"
#include "common/widgetinput.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

using Entries = ImageInfoOverlay::Entries;

// A value as given, without the marks that set it apart from the panel's direction.
QString plainValue(const QTableWidget *table, int row)
{
    // Column 1 holds the value and column 0 its label, so this assumes the row exists and has a
    // value item.
    QString text = table->item(row, 1)->text();
    // U+2068 and U+2069 are the Unicode first-strong-isolate and pop-directional-isolate marks;
    // removing both leaves the text exactly as it was passed to setExifInfo.
    text.remove(QChar(0x2068)).remove(QChar(0x2069));
    return text;
}

// Flattens the table into "label=value" strings in row order, so one comparison checks the labels,
// the values and their order together.
QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + "=" + plainValue(table, row);
    return rows;
}

// The bins the panel shows for a picture.
QList<double> binsFor(const QImage &image)
{
    // Runs the same sampling step as the holder before the histogram is computed, so the returned
    // bins can be compared for exact equality with what the panel shows.
    return QHistogramWidget::computeHistogram(ImageInfoOverlayHolder::histogramSample(image));
}

} // namespace

// Each test builds its own container widget and holder on the stack, so no overlay or holder state
// carries from one test to the next.
class InformationOverlaysTest : public QObject
{
    Q_OBJECT

private slots:
    // What the window asked of the full-screen line before its deferred set-up is replayed then.
    void fullscreenLineReplay_data()
    {
        // Each row lists which calls are made before init() and what the line must show
        // afterwards.
        QTest::addColumn<bool>("textsGiven");
        QTest::addColumn<bool>("showAsked");
        QTest::addColumn<bool>("hideAfterShow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        // With no setInfo call the name falls back to the default text; "shown before any file"
        // shows that a show request is kept even without texts.
        QTest::newRow("nothing asked") << false << false << false << "No file opened" << false;
        QTest::newRow("shown before any file") << false << true << false << "No file opened" << true;
        QTest::newRow("texts and show") << true << true << false << "photo.jpg" << true;
        QTest::newRow("texts only") << true << false << false << "photo.jpg" << false;
        // The hide after the show wins, so only the last visibility request is replayed.
        QTest::newRow("show then hide") << true << true << true << "photo.jpg" << false;
    }
    void fullscreenLineReplay()
    {
        QFETCH(bool, textsGiven);
        QFETCH(bool, showAsked);
        QFETCH(bool, hideAfterShow);
        QFETCH(QString, name);
        // shown is compared against !isHidden(), not isVisible(), because the container is never
        // shown in this test.
        QFETCH(bool, shown);

        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        FullscreenInfoOverlayHolder holder(&view);
        if (textsGiven) {
            // Two setInfo calls are made so that the replay is shown to use the latest texts ("[
            // 2/3 ]", photo.jpg), not the first ones.
            holder.setInfo(QStringLiteral("[ 1/3 ]"), QStringLiteral("first.jpg"), QStringLiteral("1 x 1"));
            holder.setInfo(QStringLiteral("[ 2/3 ]"), QStringLiteral("photo.jpg"), QStringLiteral("40 x 30  2 KB"));
        }
        if (showAsked)
            holder.show();
        if (hideAfterShow)
            holder.hide();
        // Before init() there must be no line at all, either through the holder or as a child of
        // the view.
        QVERIFY(!holder.widget());
        QVERIFY(!view.findChild<FullscreenInfoOverlay *>());

        holder.init();
        FullscreenInfoOverlay *line = holder.widget();
        QVERIFY(line);
        QCOMPARE(line->nameText(), name);
        if (textsGiven) {
            QCOMPARE(line->positionText(), QStringLiteral("[ 2/3 ]"));
            QCOMPARE(line->infoText(), QStringLiteral("40 x 30  2 KB"));
        }
        QCOMPARE(!line->isHidden(), shown);
        // The line sits at the view's origin and is disabled, which the test requires whatever was
        // asked before.
        QCOMPARE(line->pos(), QPoint(0, 0));
        QVERIFY(!line->isEnabled());

        // Made once; later requests go straight to it.
        holder.init();
        // A second init() must reuse the existing line; a count above 1 would mean a duplicate
        // overlay stacked on the view.
        QCOMPARE(view.findChildren<FullscreenInfoOverlay *>().size(), 1);
        // An empty info string is accepted; only the name is checked here.
        holder.setInfo(QStringLiteral("[ 3/3 ]"), QStringLiteral("last.png"), QString());
        QCOMPARE(line->nameText(), QStringLiteral("last.png"));
        holder.show();
        QVERIFY(!line->isHidden());
        holder.hide();
        QVERIFY(line->isHidden());
    }

    // The panel opened for the first time after three files shows the last file's entries and
    // the last still image's histogram.
    void informationPanelReplaysTheLastFile()
    {
        // The 1000-pixel window leaves the panel's right edge at 995 after the 5-pixel margin
        // checked below.
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(1000, 700);
        ImageInfoOverlayHolder holder(&window);
        const QImage red = Fixtures::solidImage(64, 48, Qt::red);
        const QImage grey = Fixtures::solidImage(64, 48, QColor(128, 128, 128));
        // The animated file in between sets no histogram picture, so the grey picture set after
        // c.png is the one that must appear.
        holder.setExifInfo(DocumentKind::StillImage, {{"Name", "a.jpg"}});
        holder.setHistogramImage(red);
        holder.setExifInfo(DocumentKind::AnimatedImage, {{"Name", "b.gif"}});
        holder.setExifInfo(DocumentKind::StillImage, {{"Name", "c.png"}, {"Size", "64 x 48"}});
        holder.setHistogramImage(grey);
        QVERIFY(holder.isHidden());
        QVERIFY(!holder.widget());
        // No sample exists yet, so neither histogram picture was processed while the panel was
        // absent.
        QCOMPARE(holder.histogramSamples(), 0);

        holder.show();
        ImageInfoOverlay *panel = holder.widget();
        QVERIFY(panel);
        QVERIFY(!holder.isHidden());
        QCOMPARE(tableRows(panel->table()), QStringList({"Name=c.png", "Size=64 x 48"}));
        // The last entries came from a still image, so the histogram is shown and holds the grey
        // picture's bins rather than red's.
        QVERIFY(panel->histogramShown());
        QCOMPARE(panel->histogram()->bins(), binsFor(grey));
        QCOMPARE(holder.histogramSamples(), 1);
        // At the right edge, centred vertically, with the default margins.
        QCOMPARE(panel->x() + panel->width(), window.width() - 5);

        // Hiding and showing again must reuse the one panel and not resample, since the picture
        // has not changed.
        holder.hide();
        QVERIFY(holder.isHidden());
        holder.show();
        QCOMPARE(window.findChildren<ImageInfoOverlay *>().size(), 1);
        // Nothing changed: no new copy for the same picture.
        QCOMPARE(holder.histogramSamples(), 1);
    }

    // The window keeps left to right; the panel reads in the interface's direction. In Arabic
    // it is mirrored (labels right of their values, the close button at the top left) and a size
    // still reads number, then unit.
    void informationPanelReadsInTheInterfaceDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("left to right") << int(Qt::LeftToRight);
        QTest::newRow("right to left") << int(Qt::RightToLeft);
    }
    void informationPanelReadsInTheInterfaceDirection()
    {
        QFETCH(int, direction);
        const auto dir = Qt::LayoutDirection(direction);
        // In the right-to-left row the label column lies right of the value column and the close
        // button sits in the left half.
        const bool mirrored = dir == Qt::RightToLeft;
        ScopedSettings settings;
        const Qt::LayoutDirection old = QGuiApplication::layoutDirection();
        // The guard restores the application direction even when a failing QCOMPARE returns early,
        // so later tests still start left to right.
        const auto restore = qScopeGuard([old] { QGuiApplication::setLayoutDirection(old); });
        QGuiApplication::setLayoutDirection(dir);
        FloatingWidgetContainer window;
        // Set explicitly so the window does not take on the application's direction; only the
        // panel is meant to follow it.
        window.setLayoutDirection(Qt::LeftToRight);
        window.resize(1000, 700);
        window.show();
        ImageInfoOverlayHolder holder(&window);
        holder.setExifInfo(DocumentKind::StillImage,
                           {{QStringLiteral("حجم الملف"), QStringLiteral("101.9 KiB")},
                            {QStringLiteral("طراز"), QStringLiteral("EOS 5D")}});
        holder.show();
        ImageInfoOverlay *panel = holder.widget();
        QVERIFY(panel);
        // Delivers the pending layout-direction change events so the panel and table report their
        // final direction and geometry.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(panel->layoutDirection(), dir);
        QCOMPARE(panel->table()->layoutDirection(), dir);
        QCOMPARE(window.layoutDirection(), Qt::LeftToRight);

        QTableWidget *table = panel->table();
        const int labelX = table->columnViewportPosition(0);
        const int valueX = table->columnViewportPosition(1);
        QCOMPARE(labelX > valueX, mirrored);
        // Looked up by its object name exactly as spelled here; a rename in the panel would make
        // this QVERIFY fail.
        auto *close = panel->findChild<ActionButton *>(QStringLiteral("closeButn"));
        QVERIFY(close);
        // The button's centre in panel coordinates tells which half it sits in: less than half the
        // width means the left half.
        const int closeCentre = close->mapTo(panel, close->rect().center()).x();
        QCOMPARE(closeCentre < panel->width() / 2, mirrored);
        // Still at the window's right edge: the pictures' window is not mirrored.
        QCOMPARE(panel->x() + panel->width(), window.width() - 5);

        const QString size = table->item(0, 1)->text();
        // The value must still read "101.9" left of "KiB" in both directions; the raw text is
        // printed if the check fails.
        QVERIFY2(drawnLeftOf(size, QStringLiteral("101.9"), QStringLiteral("KiB"), dir), qPrintable(size));
        QCOMPARE(plainValue(table, 0), QStringLiteral("101.9 KiB"));
    }

    // A value wider than its column wraps onto more lines and its row grows to hold them all:
    // no entry loses part of its text.
    void longValuesWrap()
    {
        // The container is shown so the table gets real column widths and row heights to measure.
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(1200, 800);
        container.show();
        ImageInfoOverlayHolder holder(&container);
        // The panel is opened before the entries arrive, so the rows are sized on an open panel.
        holder.show();
        // Each needs three lines or more, more than the usual row holds.
        const QString model = QStringLiteral("Canon EOS 5D Mark IV with the EF 24-70mm f/2.8L II USM "
                                             "zoom lens and its hood");
        const QString comment = QStringLiteral("Taken from the north bank of the river just after the "
                                               "rain had stopped");
        holder.setExifInfo(DocumentKind::StillImage,
                           {{"Comment", comment}, {"ISO", "100"}, {"Model", model}});
        QTableWidget *table = holder.widget()->table();
        // Processes the queued events so row heights have been adjusted before they are read.
        QCoreApplication::sendPostedEvents();
        const int usual = table->rowHeight(1);
        for (const int row : {0, 2}) {
            const QString text = table->item(row, 1)->text();
            // Lines of the value at the width its column gives it.
            const QFontMetrics metrics(table->font());
            // Integer division of the wrapped height by the line spacing gives whole lines; for
            // example 60 pixels at 18 per line counts as 3.
            const int lines = metrics.boundingRect(QRect(0, 0, table->columnWidth(1) - 8, 10000),
                                                   Qt::TextWordWrap, text).height()
                              / metrics.lineSpacing();
            QVERIFY2(lines >= 3, qPrintable(text));
            QVERIFY2(table->rowHeight(row) > usual,
                     qPrintable(QStringLiteral("row %1: %2 against %3").arg(row).arg(table->rowHeight(row)).arg(usual)));
            // The row must be at least as tall as all of its lines, so no line is cut off.
            QVERIFY(table->rowHeight(row) >= lines * metrics.lineSpacing());
        }
        QVERIFY(table->wordWrap());
    }

    // The panel of a photograph's eleven entries in windows of common sizes: wholly inside the
    // window at the right edge, and the value column wholly inside the table's visible area
    // (not under its scroll bar). Entries given while the panel is open place it anew.
    void informationPanelFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("entriesFirst");
        // The two 1200 x 800 rows differ only in whether the entries arrive before or after the
        // first show, checking that both orders place the panel the same way.
        QTest::newRow("1200 x 800, entries before the first show") << QSize(1200, 800) << true;
        QTest::newRow("1200 x 800, entries while open") << QSize(1200, 800) << false;
        QTest::newRow("1200 x 500") << QSize(1200, 500) << false;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << false;
        // At 380 pixels high the eleven entries cannot all fit, so this row tests only containment
        // and the scroll bar check below is skipped.
        QTest::newRow("800 x 380") << QSize(800, 380) << false;
    }
    void informationPanelFitsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(bool, entriesFirst);
        ScopedSettings settings;
        FloatingWidgetContainer container;
        container.resize(window);
        container.show();
        ImageInfoOverlayHolder holder(&container);
        const Entries entries{{"File name", "a very long file name that goes on and on for a while.jpg"},
                              {"File size", "174.7 kB"},
                              {"File creation", "14 Dec 2026 10:30:28"},
                              {"File modification", "14 Dec 2026 10:30:28"},
                              {"Maker", "SomeCameraMakerWithAVeryLongName"},
                              {"Model", "Model-X 1000 Pro"},
                              {"Exposure Time", "1/250 sec."},
                              {"F Number", "f/2.8"},
                              {"ISO", "100"},
                              {"Flash", "0"},
                              {"Focal Length", "50.0 mm"}};
        if (entriesFirst)
            holder.setExifInfo(DocumentKind::StillImage, entries);
        holder.show();
        if (!entriesFirst)
            holder.setExifInfo(DocumentKind::StillImage, entries);
        ImageInfoOverlay *panel = holder.widget();
        QVERIFY(panel);
        QCoreApplication::sendPostedEvents();
        // The window's own rectangle, in the same coordinates as the panel's geometry.
        const QRect inside = QRect(QPoint(0, 0), window);
        QVERIFY2(inside.contains(panel->geometry()), qPrintable(QStringLiteral("panel at %1,%2 %3x%4")
                                                                     .arg(panel->x()).arg(panel->y())
                                                                     .arg(panel->width()).arg(panel->height())));
        QCOMPARE(panel->x() + panel->width(), window.width() - 5);
        QTableWidget *table = panel->table();
        QVERIFY(panel->rect().contains(QRect(table->mapTo(panel, QPoint(0, 0)), table->size())));
        // The value column's right end in viewport coordinates; anything past the viewport width
        // would lie under the vertical scroll bar.
        const int valueRight = table->columnViewportPosition(1) + table->columnWidth(1);
        QVERIFY2(valueRight <= table->viewport()->width(),
                 qPrintable(QStringLiteral("values end at %1 of %2").arg(valueRight).arg(table->viewport()->width())));
        QVERIFY(table->columnWidth(0) > 0);
        // The value column must keep at least 100 pixels even in the narrowest window.
        QVERIFY(table->columnWidth(1) >= 100);
        // Where the window has room, every entry shows without scrolling.
        if (window.height() >= 800)
            QVERIFY(!table->verticalScrollBar()->isVisible());
    }

    void videoHidesTheHistogramAndClosingClearsIt()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(1000, 700);
        ImageInfoOverlayHolder holder(&window);
        // The panel is shown first, so every later call acts on an existing widget.
        holder.show();
        ImageInfoOverlay *panel = holder.widget();
        holder.setExifInfo(DocumentKind::StillImage, {{"Name", "a.jpg"}});
        holder.setHistogramImage(Fixtures::patternImage(300, 200));
        QVERIFY(panel->histogramShown());
        QVERIFY(!panel->histogram()->bins().isEmpty());

        // A video file's entries hide the histogram and replace the still image's rows.
        holder.setExifInfo(DocumentKind::VideoFile, {{"Name", "clip.mp4"}, {"Duration", "0:05"}});
        QVERIFY(!panel->histogramShown());
        QCOMPARE(tableRows(panel->table()), QStringList({"Name=clip.mp4", "Duration=0:05"}));

        // The document closed: the histogram empties, the entries stay until the next file.
        holder.setHistogramImage(QImage());
        QVERIFY(panel->histogram()->bins().isEmpty());
        QCOMPARE(panel->table()->rowCount(), 2);

        // An empty entry list for a still image clears the table to zero rows and brings the
        // histogram back.
        holder.setExifInfo(DocumentKind::StillImage, {});
        QCOMPARE(panel->table()->rowCount(), 0);
        QVERIFY(panel->histogramShown());
    }

    // Stepping through pictures with the panel closed makes no histogram copy; opening it
    // makes one of the current picture only.
    void histogramIsComputedOnlyWhileThePanelIsOpen()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(1000, 700);
        ImageInfoOverlayHolder holder(&window);
        holder.show();
        const QImage first = Fixtures::solidImage(40, 40, Qt::white);
        holder.setHistogramImage(first);
        // With the panel open, each picture is sampled at once, so the count is 1.
        QCOMPARE(holder.histogramSamples(), 1);
        const QList<double> firstBins = holder.widget()->histogram()->bins();
        holder.hide();

        // Five large pictures (red levels 0, 40, 80, 120, 160) are set while the panel is hidden;
        // none may be sampled, and the bins stay those of the white picture.
        for (int i = 0; i < 5; ++i)
            holder.setHistogramImage(Fixtures::solidImage(1600, 1200, QColor(i * 40, 0, 0)));
        const QPixmap last = QPixmap::fromImage(Fixtures::solidImage(300, 200, Qt::blue));
        // The pixmap path must follow the same rule as the image path.
        holder.setHistogramPixmap(last);
        QCOMPARE(holder.histogramSamples(), 1);
        QCOMPARE(holder.widget()->histogram()->bins(), firstBins);

        holder.show();
        // Opening the panel samples only the current picture, the blue pixmap, so the count goes
        // from 1 to 2 and not to 7.
        QCOMPARE(holder.histogramSamples(), 2);
        QCOMPARE(holder.widget()->histogram()->bins(), binsFor(last.toImage()));
    }

    void histogramSampleIsSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("sample");
        // The long side becomes 256 and the other side keeps the ratio: 3000 * 256 / 4000 = 192.
        QTest::newRow("landscape") << QSize(4000, 3000) << QSize(256, 192);
        // 10 * 256 / 20000 is about 0.13 pixels, so the expected width of 1 means the short side
        // never drops to zero.
        QTest::newRow("tall and thin") << QSize(10, 20000) << QSize(1, 256);
        // Small pictures are scaled up as well: the 16-pixel side becomes 256 and 8 becomes 128.
        QTest::newRow("small") << QSize(16, 8) << QSize(256, 128);
    }
    void histogramSampleIsSmall()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, sample);
        const QImage made = ImageInfoOverlayHolder::histogramSample(
            QImage(size, QImage::Format_Grayscale8));
        QCOMPARE(made.size(), sample);
        // Whatever the source format, here 8-bit grey, the sample is expected in 32-bit ARGB.
        QCOMPARE(made.format(), QImage::Format_ARGB32);
        // A null picture gives a null sample, the case used when a document closes.
        QVERIFY(ImageInfoOverlayHolder::histogramSample(QImage()).isNull());
    }

    void informationPanelKeepsTheWheel()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(1000, 700);
        ImageInfoOverlayHolder holder(&window);
        holder.show();
        // 120 is one standard wheel notch in Qt's eighths of a degree; the test requires the
        // helper to return true for a wheel over the panel's top-left corner.
        QVERIFY(WidgetInput::wheel(holder.widget(), QPoint(10, 10), 120));
    }

    void closeButtonRunsTheToggle()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(1000, 700);
        ImageInfoOverlayHolder holder(&window);
        holder.show();
        auto *button = holder.widget()->findChild<ActionButton *>(QStringLiteral("closeButn"));
        QVERIFY(button);
        // The button is expected at 24 x 24, so the click at (12, 12) lands in its centre.
        QCOMPARE(button->size(), QSize(24, 24));
        // ActionManager::init() gives the object whose toggleImageInfo signal must fire exactly
        // once per click.
        QSignalSpy toggled(ActionManager::init(), &ActionManager::toggleImageInfo);
        WidgetInput::click(button, QPointF(12, 12));
        QCOMPARE(toggled.size(), 1);
    }

    void closeButtonSitsInTheTopRightCorner()
    {
        ScopedSettings settings;
        FloatingWidgetContainer view;
        view.resize(800, 600);
        ControlsOverlay controls(&view);
        QVERIFY(!controls.isHidden());
        // The 30 x 30 controls sit flush with the top right: 800 - 30 = 770, and after the resize
        // 1024 - 30 = 994.
        QCOMPARE(controls.geometry(), QRect(770, 0, 30, 30));
        view.show();
        // The view is shown before the resize, and the controls must follow the new width.
        view.resize(1024, 300);
        QCOMPARE(controls.geometry(), QRect(994, 0, 30, 30));
        QCOMPARE(controls.closeButton()->accessibleName(), QStringLiteral("ButtonSmall"));

        // Clicking the close button must emit closeFullScreenOrBackFolderView exactly once.
        QSignalSpy left(ActionManager::init(), &ActionManager::closeFullScreenOrBackFolderView);
        WidgetInput::click(controls.closeButton(), QPointF(15, 15));
        QCOMPARE(left.size(), 1);
    }

    // The overlays belong to their parent widgets; the holders only watch them.
    void holdersOutliveTheirParents()
    {
        ScopedSettings settings;
        // Held by unique_ptr so the window can be destroyed while both holders are still alive.
        auto window = std::make_unique<FloatingWidgetContainer>();
        ImageInfoOverlayHolder info(window.get());
        FullscreenInfoOverlayHolder line(window.get());
        info.show();
        line.init();
        // Destroying the window also destroys the overlays it owns as children.
        window.reset();
        // The holders must then report no widget and the panel as hidden, rather than keep using
        // the destroyed overlays.
        QVERIFY(!info.widget());
        QVERIFY(!line.widget());
        QVERIFY(info.isHidden());
        // Every call after the parent is gone must be harmless and must not create a new overlay,
        // which the final check on the line holder confirms.
        info.setHistogramImage(Fixtures::solidImage(8, 8, Qt::red));
        info.show();
        line.setInfo(QStringLiteral("[ 1/1 ]"), QStringLiteral("a.jpg"), QString());
        line.show();
        line.init();
        QVERIFY(!line.widget());
    }
};

// The class declares Q_OBJECT in this .cpp, so the moc include on the next line supplies its
// meta-object code.
LUMENO_TEST(InformationOverlaysTest)
#include "informationoverlaystest.moc"
