#include "viewing/crop/cropoverlay.h"
#include "viewing/crop/croppanel.h"
#include "viewing/sidepanel.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/pushbuttonfocusind.h"
#include "widgets/spinboxinputfix.h"
#include "widgets/styledcombobox.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "common/widgetinput.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// XKB keycodes of the keys typed here (evdev code + 8).
constexpr quint32 keycodeOf0 = 19, keycodeOf2 = 11, keycodeOf5 = 14, keycodeOf9 = 18, keycodeOfReturn = 36,
                  keycodeOfA = 38;

QString selectedText(QWidget *box)
{
    auto *edit = box->findChild<QLineEdit *>();
    return edit ? edit->selectedText() : QStringLiteral("<no editor>");
}

QString shownText(QWidget *box)
{
    auto *edit = box->findChild<QLineEdit *>();
    return edit ? edit->text() : QStringLiteral("<no editor>");
}

// A panel wired to an overlay over a 1000 x 800 picture at 1:1.
struct Fixture {
    explicit Fixture(QSize picture = QSize(1000, 800))
        : overlay(&container)
        , panel(&overlay, &host)
    {
        container.resize(1200, 900);
        overlay.setImageDrawRect(QRect(QPoint(0, 0), picture));
        overlay.setImageScale(1.0f);
        overlay.setImageRealSize(picture);
        panel.setImageRealSize(picture);
        overlay.show();
    }
    // A selection drawn with the mouse, as the user makes it (the panel hears of it).
    void select(const QRect &rect)
    {
        WidgetInput::press(&overlay, QPointF(rect.topLeft()));
        WidgetInput::move(&overlay, QPointF(rect.bottomRight()));
        WidgetInput::release(&overlay, QPointF(rect.bottomRight()));
    }
    QRect boxes() const
    {
        return QRect(panel.posXBox()->value(), panel.posYBox()->value(), panel.widthBox()->value(),
                     panel.heightBox()->value());
    }
    void type(QWidget *box, const QList<QPair<int, quint32>> &keys, const QString &digits)
    {
        auto *spin = static_cast<QAbstractSpinBox *>(box);
        spin->selectAll();
        for (int i = 0; i < keys.size(); ++i)
            WidgetInput::key(box, keys.at(i).first, Qt::NoModifier, keys.at(i).second, digits.mid(i, 1));
        WidgetInput::key(box, Qt::Key_Return, Qt::NoModifier, keycodeOfReturn, QStringLiteral("\r"));
    }

    FloatingWidgetContainer container;
    CropOverlay overlay;
    QWidget host;
    CropPanel panel;
};

} // namespace

class CropPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // The overlay's selection shows in the boxes; a typed value goes to the overlay, and what
    // the overlay corrects comes back into the boxes without another round.
    void boxesFollowTheOverlay()
    {
        ScopedSettings settings;
        Fixture f;
        QSignalSpy typed(&f.panel, &CropPanel::selectionChanged);
        f.select(corners(10, 20, 109, 69));
        QCOMPARE(f.boxes(), QRect(10, 20, 100, 50));
        QCOMPARE(typed.size(), 0);

        f.panel.widthBox()->setValue(300);
        QCOMPARE(f.overlay.selection(), QRect(10, 20, 300, 50));
        QCOMPARE(typed.size(), 1);

        // X 950 pushes a 300-wide selection past the right edge: moved back to 700.
        QSignalSpy overlayChanged(&f.overlay, &CropOverlay::selectionChanged);
        QSignalSpy crop(&f.panel, &CropPanel::crop);
        f.type(f.panel.posXBox(), {{Qt::Key_9, keycodeOf9}, {Qt::Key_5, keycodeOf5}, {Qt::Key_0, keycodeOf0}},
               QStringLiteral("950"));
        QCOMPARE(f.overlay.selection(), QRect(700, 20, 300, 50));
        QCOMPARE(overlayChanged.size(), 1);
        QCOMPARE(f.panel.posXBox()->value(), 700);
        QCOMPARE(typed.size(), 2);
        // The Enter that applied the value then reached the panel, which crops the corrected
        // selection with the default action.
        QCOMPARE(crop.size(), 1);
        QCOMPARE(crop.first().at(0).toRect(), QRect(700, 20, 300, 50));

        // A cleared selection shows zeros.
        f.overlay.hide();
        QCOMPARE(f.boxes(), QRect(0, 0, 0, 0));
    }

    // Typing into a number box of a 6000 x 4000 picture: Ctrl+A selects the box's number (not
    // the whole picture), digits replace the selection, and a number beyond the range stands as
    // typed until Enter or leaving the box takes it, clamped.
    void typingIntoTheBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byEnter"); // else by leaving the box
        QTest::addColumn<int>("width");
        QTest::newRow("2000, Enter") << "2000" << true << 2000;
        QTest::newRow("2000, leaving") << "2000" << false << 2000;
        QTest::newRow("9000, Enter") << "9000" << true << 6000;
        QTest::newRow("9000, leaving") << "9000" << false << 6000;
        QTest::newRow("90000000000, Enter") << "90000000000" << true << 6000;
    }

    void typingIntoTheBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byEnter);
        QFETCH(int, width);
        ScopedSettings settings;
        Fixture f(QSize(6000, 4000));
        f.host.show();
        QApplication::setActiveWindow(&f.host);
        f.panel.show();
        QCoreApplication::sendPostedEvents();
        // The width box takes the focus with its number selected: typing replaces it.
        QCOMPARE(selectedText(f.panel.widthBox()), shownText(f.panel.widthBox()));
        f.select(corners(0, 100, 5999, 599));
        QCOMPARE(f.boxes(), QRect(0, 100, 6000, 500));
        SpinBoxInputFix *box = f.panel.widthBox();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        box->findChild<QLineEdit *>()->setCursorPosition(0);
        QCOMPARE(selectedText(box), QString());

        QSignalSpy overlaySelectAll(&f.panel, &CropPanel::selectAll);
        WidgetInput::key(box, Qt::Key_A, Qt::ControlModifier, keycodeOfA, QStringLiteral("\x01"));
        QCOMPARE(selectedText(box), QStringLiteral("6000"));
        QCOMPARE(overlaySelectAll.count(), 0);
        QCOMPARE(f.overlay.selection(), QRect(0, 100, 6000, 500));

        const QHash<QChar, QPair<int, quint32>> keys{{QLatin1Char('0'), {Qt::Key_0, keycodeOf0}},
                                                    {QLatin1Char('2'), {Qt::Key_2, keycodeOf2}},
                                                    {QLatin1Char('9'), {Qt::Key_9, keycodeOf9}}};
        for (const QChar digit : typed) {
            const auto key = keys.value(digit);
            WidgetInput::key(box, key.first, Qt::NoModifier, key.second, QString(digit));
        }
        // Nothing is taken while typing.
        QCOMPARE(shownText(box), typed);
        QCOMPARE(box->value(), 6000);
        QCOMPARE(f.overlay.selection(), QRect(0, 100, 6000, 500));

        if (byEnter) {
            WidgetInput::key(box, Qt::Key_Return, Qt::NoModifier, keycodeOfReturn, QStringLiteral("\r"));
        } else {
            QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(box, &leave);
        }
        QCOMPARE(box->value(), width);
        QCOMPARE(shownText(box), QString::number(width));
        QCOMPARE(f.overlay.selection().width(), width);
    }

    // Only a real part of the picture is ever requested: nothing selected or everything
    // selected becomes a cancel.
    void requests_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("defaultAction");
        QTest::addColumn<QString>("expected");
        const QRect part = corners(10, 20, 109, 69);
        const QRect whole(0, 0, 1000, 800);
        QTest::newRow("Crop button") << part << "button" << 0 << "crop";
        QTest::newRow("Crop button, save by default") << part << "button" << 1 << "crop";
        QTest::newRow("Crop button, nothing selected") << QRect() << "button" << 0 << "cancel";
        QTest::newRow("Crop button, whole picture") << whole << "button" << 0 << "cancel";
        QTest::newRow("Cancel button") << part << "cancel button" << 0 << "cancel";
        QTest::newRow("overlay Enter") << part << "overlay Return" << 0 << "crop";
        QTest::newRow("overlay Enter, save by default") << part << "overlay Return" << 1 << "cropAndSave";
        QTest::newRow("overlay Shift+Enter") << part << "overlay Shift+Return" << 0 << "cropAndSave";
        QTest::newRow("overlay Enter, whole picture") << whole << "overlay Return" << 0 << "cancel";
        QTest::newRow("overlay Escape") << part << "overlay Escape" << 0 << "cancel";
        QTest::newRow("panel Enter") << part << "panel Return" << 0 << "crop";
        QTest::newRow("panel Enter, save by default") << part << "panel Return" << 1 << "cropAndSave";
        QTest::newRow("panel Shift+Enter") << part << "panel Shift+Return" << 0 << "cropAndSave";
        QTest::newRow("panel Enter, nothing selected") << QRect() << "panel Return" << 1 << "cancel";
        QTest::newRow("panel Escape") << part << "panel Escape" << 0 << "cancel";
    }

    void requests()
    {
        QFETCH(QRect, selection);
        QFETCH(QString, how);
        QFETCH(int, defaultAction);
        QFETCH(QString, expected);
        ScopedSettings settings;
        settings->setDefaultCropAction(defaultAction);
        Fixture f;
        if (selection == QRect(0, 0, 1000, 800))
            f.overlay.selectAll();
        else if (!selection.isNull())
            f.select(selection);
        QSignalSpy crop(&f.panel, &CropPanel::crop);
        QSignalSpy cropAndSave(&f.panel, &CropPanel::cropAndSave);
        QSignalSpy cancel(&f.panel, &CropPanel::cancel);

        const auto key = [](QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(QEvent::KeyPress, qtKey, modifiers);
            QApplication::sendEvent(target, &event);
        };
        if (how == "button")
            f.panel.cropButton()->click();
        else if (how == "cancel button")
            f.panel.cancelButton()->click();
        else if (how.startsWith("overlay") || how.startsWith("panel")) {
            QWidget *target = how.startsWith("overlay") ? static_cast<QWidget *>(&f.overlay) : &f.panel;
            const int qtKey = how.endsWith("Escape") ? Qt::Key_Escape : Qt::Key_Return;
            key(target, qtKey, how.contains("Shift") ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(crop.size(), expected == "crop" ? 1 : 0);
        QCOMPARE(cropAndSave.size(), expected == "cropAndSave" ? 1 : 0);
        QCOMPARE(cancel.size(), expected == "cancel" ? 1 : 0);
        if (expected == "crop")
            QCOMPARE(crop.first().at(0).toRect(), selection);
        if (expected == "cropAndSave")
            QCOMPARE(cropAndSave.first().at(0).toRect(), selection);
    }

    // Values typed while the overlay cannot correct them (no picture in it) never make a
    // request reach outside the picture the panel was given.
    void requestStaysInsideThePicture()
    {
        ScopedSettings settings;
        Fixture f;
        f.overlay.setImageRealSize(QSize(0, 0));
        f.panel.posXBox()->setValue(900);
        f.panel.posYBox()->setValue(700);
        f.panel.widthBox()->setValue(300);
        f.panel.heightBox()->setValue(300);
        QSignalSpy crop(&f.panel, &CropPanel::crop);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the picture"));
        f.panel.cropButton()->click();
        QCOMPARE(crop.size(), 1);
        QCOMPARE(crop.first().at(0).toRect(), QRect(900, 700, 100, 100));
    }

    // The default action is kept in the options file; a right press on Crop makes it plain
    // crop and marks the button.
    void defaultAction()
    {
        ScopedSettings settings;
        settings->setDefaultCropAction(1);
        Fixture f;
        QVERIFY(!f.panel.cropButton()->isHighlighted());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(f.panel.cropButton(), &press);
        QCOMPARE(settings->defaultCropAction(), 0);
        QVERIFY(f.panel.cropButton()->isHighlighted());

        settings->setDefaultCropAction(0);
        Fixture g;
        QVERIFY(g.panel.cropButton()->isHighlighted());
    }

    // Presets set the ratio boxes and lock the overlay; Free unlocks it; typing a ratio
    // switches to Custom.
    void aspectRatios()
    {
        ScopedSettings settings;
        Fixture f(QSize(1000, 1000));
        QVERIFY(!f.overlay.lockAspectRatio());
        QCOMPARE(f.panel.ratioXBox()->value(), 1.0);
        f.select(corners(0, 0, 99, 99));

        f.panel.ratioPresets()->setCurrentIndex(CropPanel::SixteenNine);
        QVERIFY(f.overlay.lockAspectRatio());
        QCOMPARE(f.overlay.selection(), QRect(0, 0, 100, 56));
        QCOMPARE(f.boxes(), QRect(0, 0, 100, 56));
        QCOMPARE(f.panel.ratioXBox()->value(), 16.0);
        QCOMPARE(f.panel.ratioYBox()->value(), 9.0);

        f.panel.ratioPresets()->setCurrentIndex(CropPanel::Free);
        QVERIFY(!f.overlay.lockAspectRatio());
        QCOMPARE(f.overlay.selection(), QRect(0, 0, 100, 56));

        f.panel.ratioXBox()->setValue(2);
        QCOMPARE(f.panel.ratioPresets()->currentIndex(), int(CropPanel::Custom));
        QVERIFY(f.overlay.lockAspectRatio());
        QCOMPARE(f.overlay.aspectRatio(), QPointF(2, 1));
        QCOMPARE(f.overlay.selection(), QRect(0, 0, 100, 50));

        // The boxes cannot hold 0.
        f.panel.ratioYBox()->setValue(0);
        QCOMPARE(f.panel.ratioYBox()->value(), 0.0001);
    }

    // A new picture limits the size boxes to it, and starts again with Free and the picture's
    // ratio; X and Y keep their own range.
    void newPicture()
    {
        ScopedSettings settings;
        Fixture f;
        f.panel.ratioPresets()->setCurrentIndex(CropPanel::FourThree);
        f.panel.setImageRealSize(QSize(5000, 3000));
        QCOMPARE(f.panel.widthBox()->maximum(), 5000);
        QCOMPARE(f.panel.heightBox()->maximum(), 3000);
        QCOMPARE(f.panel.posXBox()->maximum(), 65535);
        QCOMPARE(f.panel.posYBox()->maximum(), 65535);
        QCOMPARE(f.panel.ratioPresets()->currentIndex(), int(CropPanel::Free));
        QVERIFY(!f.overlay.lockAspectRatio());
        QCOMPARE(f.panel.ratioXBox()->value(), 1.6667);
        QCOMPARE(f.panel.ratioYBox()->value(), 1.0);
        // A picture without height shows 1 : 1 rather than dividing by zero.
        f.panel.setImageRealSize(QSize(0, 0));
        QCOMPARE(f.panel.ratioXBox()->value(), 1.0);
    }

    // Showing the panel gives the width box the focus once the event loop turns; Ctrl+A on the
    // panel selects the whole picture; the wheel goes nowhere.
    void panelInput()
    {
        ScopedSettings settings;
        Fixture f;
        f.host.show();
        QApplication::setActiveWindow(&f.host);
        f.panel.show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.panel.widthBox()));
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(&f.panel, &selectAll);
        QCOMPARE(f.overlay.selection(), QRect(0, 0, 1000, 800));
        QCOMPARE(f.boxes(), QRect(0, 0, 1000, 800));
        QVERIFY(WidgetInput::wheel(&f.panel, QPoint(10, 10), 120));
    }

    // The side panel shows one widget at a time and hides it with itself.
    void sidePanelHoldsOneWidget()
    {
        ScopedSettings settings;
        Fixture f;
        // The side panel takes its widgets over as their Qt parent.
        SidePanel side;
        auto *first = new CropPanel(&f.overlay, nullptr);
        auto *second = new CropPanel(&f.overlay, nullptr);
        side.setWidget(first);
        side.show();
        QVERIFY(side.isVisible());
        QVERIFY(first->isVisible());
        side.setWidget(second);
        QVERIFY(first->isHidden());
        QVERIFY(second->isVisible());
        QCOMPARE(side.widget(), static_cast<SidePanelWidget *>(second));
        side.hide();
        QVERIFY(second->isHidden());
        QVERIFY(side.isHidden());
        side.show();
        QVERIFY(second->isVisible());
        side.setWidget(nullptr);
        QCOMPARE(side.widget(), nullptr);
    }
};

LUMENO_TEST(CropPanelTest)
#include "croppaneltest.moc"
