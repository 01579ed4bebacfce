/*
 * Drives CropOverlay with synthetic mouse and key input from WidgetInput, and checks the selection
 * in image pixels, the signals it emits, its drag mode and its cursor. Each test builds a Fixture.
 * It places the overlay in a FloatingWidgetContainer and gives it the picture's draw rectangle,
 * scale and real size, then shows it. f.at converts an image pixel into the overlay point where it
 * is drawn. A drag through f.drag is one press, one move and one release. Selections set through
 * onSelectionOutsideChange stand in for typed values, and most tests start from one.
 */
#include "viewing/crop/cropoverlay.h"
#include "widgets/floatingwidgetcontainer.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// QRect from two QPoints takes both corners as inclusive.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// An overlay over a 1000 x 800 picture drawn from topLeft at the given scale (the test
// platform's device pixel ratio is 1, so logical and device pixels agree).
struct Fixture {
    // The draw rectangle is the picture's real size times the scale: at the default 0.5 it is 500
    // x 400 at (100, 50).
    explicit Fixture(double scale = 0.5, QPoint topLeft = QPoint(100, 50))
        : overlay(&container)
        , scale(scale)
        , topLeft(topLeft)
    {
        container.resize(800, 600);
        overlay.setImageDrawRect(QRect(topLeft, QSize(int(1000 * scale), int(800 * scale))));
        overlay.setImageScale(float(scale));
        overlay.setImageRealSize(QSize(1000, 800));
        overlay.show();
    }
    // Where an image pixel lies on the overlay.
    QPointF at(QPoint pixel) const { return QPointF(topLeft) + QPointF(pixel) * scale; }
    // Only one move event is sent between press and release, so every drag here arrives as a
    // single step.
    void drag(QPointF from, QPointF to)
    {
        WidgetInput::press(&overlay, from);
        WidgetInput::move(&overlay, to);
        WidgetInput::release(&overlay, to);
    }

    // container is declared before overlay, so it exists when the overlay gets it as parent. The
    // overlay, as the later member, is also destroyed first, which detaches it before the
    // container's destructor would delete its children.
    FloatingWidgetContainer container;
    CropOverlay overlay;
    double scale;
    QPoint topLeft;
};

} // namespace

class CropOverlayTest : public QObject
{
    Q_OBJECT

private slots:
    // A drag from a pixel toward any corner draws a selection anchored at the pressed pixel,
    // limited to the picture, at every zoom.
    void drawsNewSelection_data()
    {
        // The press is always on image pixel 200, 200. Each topLeft is chosen so that this pixel
        // lands at overlay (100, 100) at 100 % and 200 %, and at (200, 150) at 50 %.
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QRect>("expected");
        struct Zoom {
            const char *name;
            double scale;
            QPoint topLeft;
        };
        for (const Zoom &z : {Zoom{"50%", 0.5, QPoint(100, 50)}, Zoom{"100%", 1.0, QPoint(-100, -100)},
                              Zoom{"200%", 2.0, QPoint(-300, -300)}}) {
            // An overlay move of (40, 30) covers 40 / scale by 30 / scale image pixels: at 50 %
            // that is 80 x 60, and at 200 % it is 20 x 15.
            const int dx = qRound(40 / z.scale), dy = qRound(30 / z.scale);
            const QByteArray n(z.name);
            QTest::newRow(n + " down-right") << z.scale << z.topLeft << QPointF(40, 30)
                                             << corners(200, 200, 200 + dx, 200 + dy);
            QTest::newRow(n + " up-left") << z.scale << z.topLeft << QPointF(-40, -30)
                                          << corners(200 - dx, 200 - dy, 200, 200);
            QTest::newRow(n + " up-right") << z.scale << z.topLeft << QPointF(40, -30)
                                           << corners(200, 200 - dy, 200 + dx, 200);
            QTest::newRow(n + " down-left") << z.scale << z.topLeft << QPointF(-40, 30)
                                            << corners(200 - dx, 200, 200, 200 + dy);
            // Far moves are clipped to the picture's first or last pixel, while the pressed pixel
            // stays as the fixed corner.
            QTest::newRow(n + " far past the bottom-right") << z.scale << z.topLeft << QPointF(3000, 3000)
                                                            << corners(200, 200, 999, 799);
            QTest::newRow(n + " far past the top-left") << z.scale << z.topLeft << QPointF(-3000, -3000)
                                                        << corners(0, 0, 200, 200);
        }
    }

    void drawsNewSelection()
    {
        QFETCH(double, scale);
        QFETCH(QPoint, topLeft);
        QFETCH(QPointF, move);
        QFETCH(QRect, expected);
        Fixture f(scale, topLeft);
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        const QPointF start = f.at(QPoint(200, 200));
        f.drag(start, start + move);
        QCOMPARE(f.overlay.selection(), expected);
        // The whole drag produces one selectionChanged, carrying the final rectangle.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().at(0).toRect(), expected);
        // After release the overlay is no longer in a drag.
        QCOMPARE(f.overlay.dragMode(), DragNone);
    }

    // A click leaves no selection, and reports the one-pixel selection's end once; a drag along
    // one axis only starts nothing until the pointer leaves the press row and column.
    void clickAndStraightDrag()
    {
        // Default fixture at 50 %, so image pixel (300, 300) is overlay (250, 200).
        Fixture f;
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        const QPointF start = f.at(QPoint(300, 300));
        WidgetInput::click(&f.overlay, start);
        QVERIFY(f.overlay.selection().isEmpty());
        QCOMPARE(changed.size(), 1);
        // A plain click ends with no selection, and its single report carries a null rectangle.
        QVERIFY(changed.first().at(0).toRect().isNull());

        changed.clear();
        WidgetInput::press(&f.overlay, start);
        WidgetInput::move(&f.overlay, start + QPointF(50, 0));
        // Moves that stay on the press row or column produce no report, and the drag mode stays
        // DragNewSelection.
        WidgetInput::move(&f.overlay, start + QPointF(0, 50));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(f.overlay.dragMode(), DragNewSelection);
        WidgetInput::move(&f.overlay, start + QPointF(10, 10));
        // Ten overlay pixels each way at 50 % are 20 image pixels, so the selection is 300..320.
        QCOMPARE(f.overlay.selection(), corners(300, 300, 320, 320));
        WidgetInput::release(&f.overlay, start + QPointF(10, 10));
    }

    // Grabbing each handle resizes from that side or corner; inside the selection it moves.
    void dragsHandles_data()
    {
        // Handles 0 to 7 are the four corners and then the left, right, top and bottom edges, in
        // the order of the rows below. -1 grabs the inside of the selection.
        QTest::addColumn<int>("handle");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<int>("cursor");
        // Selection (200, 200)-(399, 349) at 50 %; the pointer moves by (20, 10) = (40, 20) pixels.
        QTest::newRow("top-left") << 0 << corners(240, 220, 399, 349) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << 1 << corners(200, 220, 439, 349) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << 2 << corners(240, 200, 399, 369) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << 3 << corners(200, 200, 439, 369) << int(Qt::SizeFDiagCursor);
        QTest::newRow("left edge") << 4 << corners(240, 200, 399, 349) << int(Qt::SizeHorCursor);
        QTest::newRow("right edge") << 5 << corners(200, 200, 439, 349) << int(Qt::SizeHorCursor);
        QTest::newRow("top edge") << 6 << corners(200, 220, 399, 349) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << 7 << corners(200, 200, 399, 369) << int(Qt::SizeVerCursor);
        QTest::newRow("inside moves") << -1 << corners(240, 220, 439, 369) << int(Qt::ClosedHandCursor);
    }

    void dragsHandles()
    {
        QFETCH(int, handle);
        QFETCH(QRect, expected);
        QFETCH(int, cursor);
        Fixture f;
        f.overlay.onSelectionOutsideChange(corners(200, 200, 399, 349));
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        // Each handle is grabbed at the centre of its hit rectangle, and the inside at the centre
        // of the drawn selection.
        const QPointF grab = handle >= 0 ? QPointF(f.overlay.handleRect(handle).center())
                                         : QPointF(f.overlay.selectionDrawRect().center());
        WidgetInput::press(&f.overlay, grab);
        WidgetInput::move(&f.overlay, grab + QPointF(20, 10));
        // The cursor is checked during the drag, before release.
        QCOMPARE(int(f.overlay.cursor().shape()), cursor);
        WidgetInput::release(&f.overlay, grab + QPointF(20, 10));
        QCOMPARE(f.overlay.selection(), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toRect(), expected);
    }

    // Pulling the left edge past the right one swaps the roles: the handle becomes the right
    // edge and the cursor follows.
    void edgeCrossesOver()
    {
        // At scale 1 from (0, 0), overlay and image pixels agree. Moving the left handle (index 4)
        // 250 pixels takes it well past the right edge at 399.
        Fixture f(1.0, QPoint(0, 0));
        f.overlay.onSelectionOutsideChange(corners(200, 200, 399, 349));
        const QPointF grab = QPointF(f.overlay.handleRect(4).center());
        WidgetInput::press(&f.overlay, grab);
        WidgetInput::move(&f.overlay, grab + QPointF(250, 0));
        QCOMPARE(f.overlay.dragMode(), DragRight);
        // The left edge is pinned at the old right edge, 399, and the moved edge continues as the
        // right one.
        QCOMPARE(f.overlay.selection().left(), 399);
        QCOMPARE(int(f.overlay.cursor().shape()), int(Qt::SizeHorCursor));
        WidgetInput::release(&f.overlay, grab + QPointF(250, 0));
        // A horizontal crossover leaves rows 200..349, that is 150 rows, untouched.
        QCOMPARE(f.overlay.selection().height(), 150);
    }

    // Moving against the picture's border stops there without changing the size.
    void moveStopsAtTheBorder()
    {
        // The move of (2000, -2000) overlay pixels is 4000 image pixels each way. The 200 x 150
        // selection stops with its right edge at 999 and its top at 0, so it spans (800, 0) to
        // (999, 149).
        Fixture f;
        f.overlay.onSelectionOutsideChange(corners(200, 200, 399, 349));
        const QPointF grab = QPointF(f.overlay.selectionDrawRect().center());
        f.drag(grab, grab + QPointF(2000, -2000));
        QCOMPARE(f.overlay.selection(), corners(800, 0, 999, 149));
    }

    // With the ratio locked, every resize keeps it and stays inside the picture.
    void aspectLockedDrag()
    {
        // Setting a ratio also locks it, and it immediately refits the 100 x 100 selection to 100
        // x 56, which is one report.
        Fixture f;
        f.overlay.onSelectionOutsideChange(corners(0, 0, 99, 99));
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        f.overlay.setAspectRatio(QPointF(16, 9));
        QVERIFY(f.overlay.lockAspectRatio());
        QCOMPARE(f.overlay.selection(), corners(0, 0, 99, 55));
        QCOMPARE(changed.size(), 1);

        // Handle 3 is the bottom-right corner. 80 overlay pixels at 50 % add 160 image pixels,
        // giving width 260 and height 260 x 9 / 16 = 146.25, about 146 rows, which ends at row
        // 145.
        const QPointF grab = QPointF(f.overlay.handleRect(3).center());
        f.drag(grab, grab + QPointF(80, 0));
        QCOMPARE(f.overlay.selection(), corners(0, 0, 259, 145));
        f.drag(QPointF(f.overlay.handleRect(3).center()), QPointF(f.overlay.handleRect(3).center()) + QPointF(900, 0));
        // The width stops at the picture's 1000 columns: 1000 x 9 / 16 = 562.5 gives 563 rows,
        // ending at row 562.
        QCOMPARE(f.overlay.selection(), corners(0, 0, 999, 562));

        // A zero term is refused and changes nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing the aspect ratio"));
        // Each refused ratio logs a warning, which ignoreMessage expects. The stored ratio and the
        // lock state are left as they were.
        f.overlay.setAspectRatio(QPointF(0, 9));
        QCOMPARE(f.overlay.aspectRatio(), QPointF(16, 9));
        f.overlay.setLockAspectRatio(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing the aspect ratio"));
        f.overlay.setAspectRatio(QPointF(4, 0));
        QVERIFY(!f.overlay.lockAspectRatio());
    }

    // At a high zoom one image pixel spans several screen pixels; a slow drag adds up to it
    // instead of losing every step to rounding.
    void slowDragAtHighZoom()
    {
        // At scale 4 each overlay pixel is a quarter of an image pixel. Twelve one-pixel steps of
        // the right edge (handle 5) add 12 / 4 = 3 columns, so 59 becomes 62. If each step were
        // rounded on its own, a quarter would be lost every time.
        Fixture f(4.0, QPoint(0, 0));
        f.overlay.onSelectionOutsideChange(corners(10, 10, 59, 59));
        QPointF pos = QPointF(f.overlay.handleRect(5).center());
        WidgetInput::press(&f.overlay, pos);
        for (int i = 0; i < 12; ++i) {
            pos += QPointF(1, 0);
            WidgetInput::move(&f.overlay, pos);
        }
        WidgetInput::release(&f.overlay, pos);
        QCOMPARE(f.overlay.selection(), corners(10, 10, 62, 59));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("withSelection");
        QTest::addColumn<QString>("emitted");
        // Return and keypad Enter confirm with cropDefault, and Shift+Return asks for cropSave.
        // Shift with keypad Enter still gives cropDefault. Without a selection Return does
        // nothing. Escape always reports escPressed. Ctrl+A is checked through the selection,
        // since it has no signal column.
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << "cropDefault";
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "cropDefault";
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true << "cropSave";
        QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier)
                                            << true << "cropDefault";
        QTest::newRow("Return without selection") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << "";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true << "escPressed";
        QTest::newRow("Escape without selection") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false
                                                  << "escPressed";
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << false << "selectAll";
        QTest::newRow("Right arrow goes on") << int(Qt::Key_Right) << int(Qt::NoModifier) << true << "";
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, withSelection);
        QFETCH(QString, emitted);
        Fixture f;
        // The ratio is set, and so locked, in every row. This lets the select-all row show that
        // the lock does not trim the whole-picture selection.
        f.overlay.setAspectRatio(QPointF(16, 9));
        if (withSelection)
            f.overlay.onSelectionOutsideChange(corners(10, 10, 99, 99));
        const QRect before = f.overlay.selection();
        QSignalSpy cropDefault(&f.overlay, &CropOverlay::cropDefault);
        QSignalSpy cropSave(&f.overlay, &CropOverlay::cropSave);
        QSignalSpy esc(&f.overlay, &CropOverlay::escPressed);
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        // The event is built here and sent directly, so its accepted flag can be read back after
        // the overlay has handled it.
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(&f.overlay, &event);

        QCOMPARE(cropDefault.size(), emitted == "cropDefault" ? 1 : 0);
        QCOMPARE(cropSave.size(), emitted == "cropSave" ? 1 : 0);
        QCOMPARE(esc.size(), emitted == "escPressed" ? 1 : 0);
        // A key is accepted only when it does something. The others, such as the right arrow, are
        // left for the parent.
        QCOMPARE(event.isAccepted(), !emitted.isEmpty());
        if (emitted == "escPressed") {
            QVERIFY(f.overlay.selection().isEmpty());
            // Escape reports a selection change only when there was a selection to clear.
            QCOMPARE(changed.size(), withSelection ? 1 : 0);
        } else if (emitted == "selectAll") {
            // The whole picture, even with the ratio locked.
            QCOMPARE(f.overlay.selection(), QRect(0, 0, 1000, 800));
            QCOMPARE(changed.size(), 1);
        } else {
            QCOMPARE(f.overlay.selection(), before);
            QCOMPARE(changed.size(), 0);
        }
    }

    // A typed selection is moved inside the picture and sent back only when it was corrected;
    // one without area is ignored.
    void typedSelection_data()
    {
        // Worked cases on the 1000 x 800 picture. A 100-wide selection starting at 950 is shifted
        // to 900..999. A width of 2000 is cut to 1000. Only a corrected selection is reported
        // back.
        QTest::addColumn<QRect>("typed");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<bool>("sentBack");
        QTest::newRow("fits") << corners(10, 20, 109, 219) << corners(10, 20, 109, 219) << false;
        QTest::newRow("past the right") << corners(950, 20, 1049, 219) << corners(900, 20, 999, 219) << true;
        QTest::newRow("larger than the picture") << corners(0, 0, 1999, 99) << corners(0, 0, 999, 99) << true;
        QTest::newRow("negative position") << corners(-10, -10, 89, 89) << corners(0, 0, 99, 99) << true;
        // A selection with zero or negative extent clears the selection and is not reported.
        QTest::newRow("zero width") << QRect(10, 10, 0, 50) << QRect() << false;
        QTest::newRow("negative height") << QRect(10, 10, 50, -5) << QRect() << false;
    }

    void typedSelection()
    {
        QFETCH(QRect, typed);
        QFETCH(QRect, expected);
        QFETCH(bool, sentBack);
        Fixture f;
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        f.overlay.onSelectionOutsideChange(typed);
        QCOMPARE(f.overlay.selection(), expected);
        QCOMPARE(changed.size(), sentBack ? 1 : 0);
        if (sentBack)
            QCOMPARE(changed.first().at(0).toRect(), expected);
    }

    // The selection belongs to one picture: a new size, hiding, or a right click removes it
    // (reported once); without a picture nothing can be selected.
    void selectionEnds()
    {
        Fixture f;
        QSignalSpy changed(&f.overlay, &CropOverlay::selectionChanged);
        f.overlay.onSelectionOutsideChange(corners(10, 10, 99, 99));
        // A new real size drops the selection, which is reported once. Setting the same size again
        // reports nothing.
        f.overlay.setImageRealSize(QSize(300, 200));
        QVERIFY(f.overlay.selection().isEmpty());
        QCOMPARE(changed.size(), 1);
        f.overlay.setImageRealSize(QSize(300, 200));
        QCOMPARE(changed.size(), 1);

        f.overlay.onSelectionOutsideChange(corners(10, 10, 99, 99));
        changed.clear();
        // Hidden through the QWidget interface, the same virtual call that hide() and the parent
        // use.
        QWidget *asWidget = &f.overlay;
        asWidget->setVisible(false);
        QVERIFY(f.overlay.selection().isEmpty());
        QCOMPARE(changed.size(), 1);

        f.overlay.show();
        f.overlay.onSelectionOutsideChange(corners(10, 10, 99, 99));
        changed.clear();
        // A right-button press anywhere on the overlay clears the selection.
        WidgetInput::press(&f.overlay, QPointF(400, 300), Qt::RightButton);
        QVERIFY(f.overlay.selection().isEmpty());
        QCOMPARE(changed.size(), 1);

        // With a 0 x 0 picture, none of a drag, selectAll or a typed selection produces a
        // selection or a report.
        f.overlay.setImageRealSize(QSize(0, 0));
        changed.clear();
        f.drag(QPointF(150, 100), QPointF(250, 200));
        f.overlay.selectAll();
        f.overlay.onSelectionOutsideChange(corners(0, 0, 9, 9));
        QVERIFY(f.overlay.selection().isEmpty());
        QCOMPARE(changed.size(), 0);
    }

    // Scales that would divide by zero or produce nonsense are refused.
    void refusesBadScales()
    {
        Fixture f;
        // Zero, a negative value, NaN and infinity each log a warning and leave the scale at 0.5.
        for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing the image scale"));
            f.overlay.setImageScale(bad);
            QCOMPARE(f.overlay.imageScale(), 0.5f);
        }
        const QPointF start = f.at(QPoint(100, 100));
        f.drag(start, start + QPointF(10, 10));
        // The drag is still mapped at 0.5: 10 overlay pixels are 20 image pixels.
        QCOMPARE(f.overlay.selection(), corners(100, 100, 120, 120));
    }

    // Handles are drawn on a selection of at least 90 device pixels each way and never while
    // dragging; smaller ones can still be grabbed.
    void handlesShownBySize()
    {
        // At scale 1, 89 columns is under the size at which handles are drawn. The bottom-right
        // handle can still be grabbed, and one more pixel makes the selection 90 wide.
        Fixture f(1.0, QPoint(0, 0));
        f.overlay.onSelectionOutsideChange(QRect(10, 10, 89, 200));
        QVERIFY(!f.overlay.handlesDrawn());
        const QPointF grab = QPointF(f.overlay.handleRect(3).center());
        f.drag(grab, grab + QPointF(1, 0));
        QCOMPARE(f.overlay.selection(), QRect(10, 10, 90, 200));
        f.overlay.onSelectionOutsideChange(QRect(10, 10, 90, 90));
        QVERIFY(f.overlay.handlesDrawn());
        // Handles disappear while a handle is pressed and come back on release.
        WidgetInput::press(&f.overlay, QPointF(f.overlay.handleRect(0).center()));
        QVERIFY(!f.overlay.handlesDrawn());
        WidgetInput::release(&f.overlay, QPointF(f.overlay.handleRect(0).center()));
        QVERIFY(f.overlay.handlesDrawn());
        QCOMPARE(f.overlay.handleSize(), 8);
        QCOMPARE(f.overlay.handleDrawRect(3).width(), 16.0);
        // The squares sit inside the frame with their outer sides on its border.
        const QRect frame = f.overlay.selectionDrawRect();
        // The top-left square shares the frame's top-left corner, and the bottom-right square's
        // right side is the frame's right edge plus one.
        QCOMPARE(f.overlay.handleDrawRect(0).topLeft(), QPointF(frame.topLeft()));
        QCOMPARE(f.overlay.handleDrawRect(3).right() , double(frame.right() + 1));
    }

    // The overlay covers its container, also after the container changes size.
    void coversTheContainer()
    {
        Fixture f;
        f.container.show();
        // Once the container is shown the overlay fills it, and it follows when the container is
        // resized to 640 x 480.
        QCOMPARE(f.overlay.geometry(), QRect(0, 0, 800, 600));
        f.container.resize(640, 480);
        QCOMPARE(f.overlay.geometry(), QRect(0, 0, 640, 480));
    }
};

LUMENO_TEST(CropOverlayTest)
#include "cropoverlaytest.moc"
