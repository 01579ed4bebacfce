#include "app/busywait.h"
#include "widgets/qwaitingdialog.h"
#include "common/testregistry.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace {

// Held shut by the test until it opens it; the work on the other thread waits at it, for the
// suite's deadline at most.
class Gate
{
public:
    void open()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    bool waitOpen()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_opened.wait_for(lock, std::chrono::milliseconds(Deadlines::kCondition), [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// A window with what input reaches: a text field, a button and a shortcut.
struct Window {
    QWidget widget;
    QLineEdit *field = new QLineEdit(&widget);
    QPushButton *button = new QPushButton(QStringLiteral("Go"), &widget);
    QAction *shortcut = new QAction(&widget);
    int clicks = 0;
    int shortcuts = 0;

    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(field);
        layout->addWidget(button);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
        widget.addAction(shortcut);
        QObject::connect(button, &QPushButton::clicked, &widget, [this] { ++clicks; });
        QObject::connect(shortcut, &QAction::triggered, &widget, [this] { ++shortcuts; });
        widget.resize(400, 300);
    }

    // Types, clicks, presses the shortcut and asks the window to close.
    void tryEverything()
    {
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
        QTest::mouseClick(button, Qt::LeftButton);
        widget.close();
    }
};

} // namespace

// A long piece of work runs beside the window: past its delay the waiting sign shows over the
// window, which takes no input until the work has ended, and then takes input again.
class BusyWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void longWorkShowsTheSignAndHoldsInputBack()
    {
        Window window;
        window.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
        window.field->setFocus();
        // The sign comes once a save has taken a second.
        BusyWait busy(&window.widget);
        QCOMPARE(busy.showDelay(), 1000);

        Gate gate;
        bool signShown = false;
        bool signCentred = false;
        bool workDone = false;
        // The window's events are handled again only once the sign shows: then this runs.
        QTimer::singleShot(0, &window.widget, [&] {
            const QWaitingDialog *sign = busy.sign();
            signShown = sign && sign->isVisible() && sign->parentWidget() == &window.widget;
            signCentred = sign && sign->geometry().center() == window.widget.rect().center();
            window.tryEverything();
            gate.open();
        });
        busy.run([&] {
            if (gate.waitOpen())
                workDone = true;
        });
        QVERIFY(workDone);
        QVERIFY(signShown);
        QVERIFY(signCentred);
        QVERIFY(!busy.sign());
        QVERIFY(window.field->text().isEmpty());
        QCOMPARE(window.shortcuts, 0);
        QCOMPARE(window.clicks, 0);
        QVERIFY(window.widget.isVisible());

        // Once the work has ended, the window takes input as before.
        window.tryEverything();
        QCOMPARE(window.field->text(), QStringLiteral("abc"));
        QCOMPARE(window.shortcuts, 1);
        QCOMPARE(window.clicks, 1);
        QVERIFY(!window.widget.isVisible());
    }

    // What the work throws comes back to whoever waited for it, as if the work had run there.
    void workThatThrowsThrowsToTheCaller()
    {
        BusyWait busy(nullptr);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, busy.run([] { throw std::runtime_error("no room"); }));
        int runs = 0;
        busy.run([&] { ++runs; });
        QCOMPARE(runs, 1);
    }
};

LUMENO_TEST(BusyWaitTest)
#include "busywaittest.moc"
