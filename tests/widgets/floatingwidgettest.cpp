/*
 * Checks FloatingWidget and FloatingWidgetContainer. A floating widget starts hidden with no
 * container size, is told of every container resize and repositions itself through
 * recalculateGeometry, and keeps mouse and wheel input from reaching the container. The container
 * passes focus to the first visible child that accepts keyboard focus. It takes focus back when a
 * focused floating widget, or an editor inside one, is hidden by any of the visibility calls. A
 * last test ties the style template's type selector to the class name.
 */
#include "widgets/floatingwidget.h"
#include "widgets/floatingwidgetcontainer.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"
#include "common/widgetvisibility.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A container that counts what reaches its own handlers, the way the document view hands
// clicks and wheel turns to the action manager.
class RecordingContainer : public FloatingWidgetContainer
{
public:
    using FloatingWidgetContainer::FloatingWidgetContainer;
    // Counts only the events that reach the container's own handlers; accepting them stops them
    // from going further up.
    int presses = 0;
    int wheels = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

class PlacedWidget : public FloatingWidget
{
public:
    using FloatingWidget::FloatingWidget;
    int placements = 0;
    void recalculateGeometry() override
    {
        ++placements;
        // Pins the widget to the container's top right corner: a container 320 wide puts it at x
        // 270.
        setGeometry(containerSize().width() - 50, 0, 50, 20);
    }
};

// Focus settles only in an active window, so the focus tests wait for activation and verify the
// result.
bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class FloatingWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndUnplaced()
    {
        FloatingWidgetContainer container;
        FloatingWidget floating(&container);
        QVERIFY(floating.isHidden());
        // Stays an invalid size until the container first reports one.
        QCOMPARE(floating.containerSize(), QSize(-1, -1));
        QVERIFY(!floating.acceptKeyboardFocus());
        QCOMPARE(floating.accessibleName(), QStringLiteral("OverlayWidget"));
    }

    void followsTheContainerSize()
    {
        // The container sits inside a window, so its resizes are delivered at once.
        QWidget window;
        window.resize(400, 300);
        auto *container = new FloatingWidgetContainer(&window);
        auto *placed = new PlacedWidget(container);
        QSignalSpy resized(container, &FloatingWidgetContainer::resized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        container->resize(320, 200);
        // The resized signal carries the new size, which the floating widget stores and uses to
        // place itself.
        QCOMPARE(resized.last().first().toSize(), QSize(320, 200));
        QCOMPARE(placed->containerSize(), QSize(320, 200));
        QCOMPARE(placed->geometry(), QRect(270, 0, 50, 20));

        const int before = placed->placements;
        // Setting the size directly also recalculates, once: 100 minus 50 gives x 50.
        placed->setContainerSize(QSize(100, 80));
        QCOMPARE(placed->placements, before + 1);
        QCOMPARE(placed->geometry().x(), 50);
    }

    void clicksAndWheelTurnsStayWithTheFloatingWidget()
    {
        QWidget window;
        window.resize(300, 200);
        auto *container = new RecordingContainer(&window);
        container->resize(300, 200);
        auto *floating = new FloatingWidget(container);
        floating->setGeometry(10, 10, 100, 50);
        window.show();
        // Floating widgets start hidden, so this one must be shown before it can receive input.
        floating->show();

        QVERIFY(WidgetInput::wheel(floating, QPoint(5, 5), -120));
        WidgetInput::press(floating, QPoint(5, 5));
        WidgetInput::release(floating, QPoint(5, 5));
        QCOMPARE(container->wheels, 0);
        // Neither the wheel turn nor the press and release over the floating widget reaches the
        // container.
        QCOMPARE(container->presses, 0);

        // The container still gets what lands beside the floating widget.
        WidgetInput::wheel(container, QPoint(200, 150), -120);
        // The point (200, 150) lies outside the floating widget's 10,10,100,50 geometry.
        QCOMPARE(container->wheels, 1);
    }

    void containerHandsFocusToTheFirstQualifyingChild_data()
    {
        QTest::addColumn<QList<bool>>("accepts");
        QTest::addColumn<QList<bool>>("visible");
        QTest::addColumn<int>("expected"); // index of the focused floating widget, -1: the container

        QTest::newRow("two qualify: first created") << QList<bool>{true, true} << QList<bool>{true, true} << 0;
        QTest::newRow("first does not accept") << QList<bool>{false, true} << QList<bool>{true, true} << 1;
        QTest::newRow("first hidden") << QList<bool>{true, true} << QList<bool>{false, true} << 1;
        QTest::newRow("none accepts") << QList<bool>{false, false} << QList<bool>{true, true} << -1;
        QTest::newRow("none visible") << QList<bool>{true, true} << QList<bool>{false, false} << -1;
    }
    void containerHandsFocusToTheFirstQualifyingChild()
    {
        QFETCH(QList<bool>, accepts);
        QFETCH(QList<bool>, visible);
        QFETCH(int, expected);

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *other = new QLineEdit(&window);
        auto *container = new FloatingWidgetContainer(&window);
        container->setMinimumSize(200, 200);
        layout->addWidget(other);
        layout->addWidget(container);
        QList<FloatingWidget *> floating;
        for (int i = 0; i < accepts.size(); ++i) {
            floating << new FloatingWidget(container);
            floating.last()->setAcceptKeyboardFocus(accepts.at(i));
            // Stacked 40 pixels apart so that the widgets do not overlap.
            floating.last()->setGeometry(0, 40 * i, 50, 30);
        }
        QVERIFY(activate(&window));
        // Visibility is set after activation, because floating widgets are created hidden.
        for (int i = 0; i < visible.size(); ++i)
            floating.at(i)->setVisible(visible.at(i));
        // Moves focus away first, so that the container's own setFocus call decides the result.
        other->setFocus();
        QCOMPARE(QApplication::focusWidget(), other);

        container->setFocus(Qt::TabFocusReason);
        // An expected index of -1 means the container keeps the focus itself.
        QWidget *want = expected < 0 ? static_cast<QWidget *>(container) : floating.at(expected);
        QCOMPARE(QApplication::focusWidget(), want);
    }

    // Also when the widget is hidden through a plain QWidget pointer, the way layouts, windows
    // and other code hide it.
    void hidingGivesTheFocusBackToTheContainer_data()
    {
        QTest::addColumn<bool>("childHasFocus");
        QTest::addColumn<WidgetVisibility::Call>("call");
        using C = WidgetVisibility::Call;
        QTest::newRow("the floating widget itself") << false << C::ShowHide;
        QTest::newRow("an editor inside it") << true << C::ShowHide;
        QTest::newRow("itself, setVisible(false)") << false << C::SetVisible;
        QTest::newRow("an editor, setVisible(false)") << true << C::SetVisible;
        QTest::newRow("an editor, setHidden(true)") << true << C::SetHidden;
    }
    void hidingGivesTheFocusBackToTheContainer()
    {
        QFETCH(bool, childHasFocus);
        QFETCH(WidgetVisibility::Call, call);
        FloatingWidgetContainer container;
        container.resize(300, 200);
        // No other widget takes the focus when Qt moves it off the hidden widget.
        container.setFocusPolicy(Qt::NoFocus);
        auto *floating = new FloatingWidget(&container);
        auto *editor = new QLineEdit(floating);
        floating->setGeometry(10, 10, 150, 40);
        QVERIFY(activate(&container));
        floating->show();
        // Before hiding, either the floating widget itself or the editor inside it holds the
        // focus.
        QWidget *focused = childHasFocus ? static_cast<QWidget *>(editor) : floating;
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        WidgetVisibility::set(floating, call, false);
        QVERIFY(floating->isHidden());
        // Whichever call hid the widget, focus ends on the container.
        QCOMPARE(QApplication::focusWidget(), &container);
    }

    void styleSheetSelectsFloatingWidgetsByClass()
    {
        QFile sheet(QStringLiteral(":/res/styles/style-template.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(sheet.readAll());
        // The template selects floating widgets with a type selector at the start of a line.
        QVERIFY(text.contains(QLatin1String("\nFloatingWidget {")));
        // Qt style sheet type selectors match the class name from the meta-object, so that name
        // must stay FloatingWidget.
        QCOMPARE(QString::fromLatin1(FloatingWidget::staticMetaObject.className()), QStringLiteral("FloatingWidget"));
    }
};

LUMENO_TEST(FloatingWidgetTest)
#include "floatingwidgettest.moc"
