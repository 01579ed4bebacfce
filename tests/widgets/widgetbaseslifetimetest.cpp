/*
 * Builds one window holding every kind of widget base, takes it through showing, a settings
 * change, a paint and a running fade, and then lets it go out of scope. QPointers watch the
 * widgets that should be deleted along with the window. Two shared_ptrs from parentOwned keep
 * holding widgets that the window owns, to show that releasing them after the window is gone
 * deletes nothing a second time. A ScopedSettings that outlives the window sends one more change
 * notification at the end.
 */
#include "widgets/actionbutton.h"
#include "widgets/contextmenuitem.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/iconbutton.h"
#include "widgets/iconwidget.h"
#include "widgets/menuitem.h"
#include "widgets/overlaywidget.h"
#include "widgets/parentowneddeleter.h"
#include "widgets/pathselectormenuitem.h"
#include "widgets/pushbuttonfocusind.h"
#include "common/scopedsettings.h"
#include "widgets/sidepanelwidget.h"
#include "widgets/slidehpanel.h"
#include "widgets/slidevpanel.h"
#include "widgets/spinboxinputfix.h"
#include "widgets/styledcombobox.h"
#include "common/testregistry.h"
#include "widgets/videoslider.h"

#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Counts calls to its show() override, so the test can check that a single show() call passes
// through it once.
class CropSide : public SidePanelWidget
{
public:
    using SidePanelWidget::SidePanelWidget;
    int shown = 0;
    void show() override
    {
        ++shown;
        QWidget::show();
    }
};

// A resource icon given to every widget that takes an icon path.
const QString icon = QStringLiteral(":/res/icons/common/menuitem/folder16.png");

} // namespace

// A window with one of each kind of widget is destroyed the way the program's windows are; run
// under AddressSanitizer, a widget deleted twice or used after deletion fails the test.
class WidgetBasesLifetimeTest : public QObject
{
    Q_OBJECT

private slots:
    void destroyingAWindowWithEveryKindOfWidget()
    {
        // Declared before the window so that it is destroyed after it, which lets the last
        // notification go out once every listening widget is gone.
        ScopedSettings settings;
        std::shared_ptr<QWidget> stripHeldElsewhere;
        std::shared_ptr<QWidget> buttonsHeldElsewhere;
        // Non-owning watchers: each turns null when its widget is deleted, whoever deletes it.
        QPointer<QWidget> strip;
        QPointer<QWidget> buttons;
        QPointer<OverlayWidget> fading;
        {
            // Every widget below has the window as an ancestor, so leaving this block deletes them
            // all.
            FloatingWidgetContainer window;
            window.resize(800, 600);

            auto *floating = new FloatingWidget(&window);
            floating->setAcceptKeyboardFocus(true);

            fading = new OverlayWidget(&window);
            fading->setFadeEnabled(true);
            // The fade is long enough that it is still running when the window is destroyed.
            fading->setFadeDuration(10000);
            fading->setPosition(FloatingWidgetPosition::Bottom);
            new QLabel(QStringLiteral("message"), fading);

            auto *mainPanel = new SlideHPanel(&window);
            mainPanel->setPosition(PanelHPosition::PanelBottom);
            stripHeldElsewhere = parentOwned<QWidget>(new QLabel(QStringLiteral("strip")));
            // The QPointer watches the same widget that the panel and the shared_ptr hold.
            strip = stripHeldElsewhere.get();
            mainPanel->setWidget(stripHeldElsewhere);

            auto *navPanel = new SlideVPanel(&window);
            buttonsHeldElsewhere = parentOwned(new QWidget);
            buttons = buttonsHeldElsewhere.get();
            auto *buttonsLayout = new QVBoxLayout(buttonsHeldElsewhere.get());
            // The button is created without a parent, and the layout reparents it into the buttons
            // widget.
            buttonsLayout->addWidget(new ActionButton(QStringLiteral("nextImage"), icon, 48, nullptr));
            navPanel->setWidget(buttonsHeldElsewhere);

            auto *side = new CropSide(&window);
            auto *sideLayout = new QVBoxLayout(side);
            sideLayout->addWidget(new SpinBoxInputFix(side));
            auto *combo = new StyledComboBox(side);
            combo->setIconPath(icon);
            sideLayout->addWidget(combo);
            auto *push = new PushButtonFocusInd(side);
            push->setHighlighted(true);
            sideLayout->addWidget(push);

            auto *menu = new QWidget(&window);
            auto *menuLayout = new QVBoxLayout(menu);
            auto *row = new MenuItem(menu);
            row->setIconPath(icon);
            menuLayout->addWidget(row);
            auto *contextRow = new ContextMenuItem(menu);
            contextRow->setAction(QStringLiteral("rotateLeft"));
            menuLayout->addWidget(contextRow);
            menuLayout->addWidget(new PathSelectorMenuItem(menu));

            auto *iconWidget = new IconWidget(&window);
            iconWidget->setIconPath(icon);
            auto *iconButton = new IconButton(&window);
            iconButton->setCheckable(true);
            iconButton->setChecked(true);
            new VideoSlider(&window);

            window.show();
            // The test waits for the window to be exposed before showing the child panels.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            fading->show();
            mainPanel->show();
            navPanel->show();
            side->show();
            QCOMPARE(side->shown, 1);
            settings->sendChangeNotification();
            // Rendering the window runs every widget's painting code once before destruction.
            window.grab();
            // Destroyed in the middle of a fade.
            fading->hideAnimated();
            auto *fade = fading->findChild<QPropertyAnimation *>();
            QVERIFY(fade);
            // Halfway through a 10000 ms fade, the opacity has dropped but the animation is still
            // running.
            fade->setCurrentTime(fade->duration() / 2);
            QVERIFY(fading->opacity() < 1.0);
            QCOMPARE(fade->state(), QAbstractAnimation::Running);
        }
        // The fading overlay was deleted together with the window, in the middle of its fade.
        QVERIFY(fading.isNull());
        // The window owned the strip and the buttons; their other holders never delete them.
        QVERIFY(strip.isNull());
        QVERIFY(buttons.isNull());
        // These are the last holders, dropped after the window has deleted their widgets; a second
        // delete here would show up under AddressSanitizer.
        buttonsHeldElsewhere.reset();
        stripHeldElsewhere.reset();
        // Nothing listens to the settings any longer.
        settings->sendChangeNotification();
    }
};

LUMENO_TEST(WidgetBasesLifetimeTest)
#include "widgetbaseslifetimetest.moc"
