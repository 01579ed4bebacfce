/*
 * Tests the zoom percentage overlay and the holder that creates it on demand. Each test gets a
 * fresh settings object and a shown 800×600 container as the overlay's parent view. The overlay
 * tests check the rounded percentage text, its locale digits, the label's minimum width and its
 * centring. The holder tests check four things: requests made before any overlay exists are stored
 * and replayed when show or showFor creates it; later requests are forwarded directly; the holder
 * copes with its container being destroyed first; and destroying the holder releases its overlay
 * through deferred deletion.
 */
#include "viewing/zoomindicatoroverlay.h"
#include "viewing/zoomindicatoroverlayholder.h"

#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "widgets/floatingwidgetcontainer.h"

#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

class ZoomIndicatorTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in init() for every test and reset in cleanup(). A test that needs the view gone
    // resets m_container itself.
    std::unique_ptr<ScopedSettings> m_settings;
    std::unique_ptr<FloatingWidgetContainer> m_container;

private slots:
    void init()
    {
        m_settings = std::make_unique<ScopedSettings>();
        m_container = std::make_unique<FloatingWidgetContainer>();
        // A fixed size gives the centring checks a known centre: QRect::center of an 800×600 rect
        // at the origin is (399, 299).
        m_container->resize(800, 600);
        m_container->show();
    }

    void cleanup()
    {
        // Destroyed in reverse order of creation, so the widgets go before the settings object.
        m_container.reset();
        m_settings.reset();
    }

    void scaleText_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");

        QTest::newRow("1:1") << 1.0 << "100%";
        // Each expected text is the scale times 100 rounded to the nearest whole number: 0.4567
        // gives 45.67, shown as 46, and 0.004 gives 0.4, shown as 0.
        QTest::newRow("rounded down") << 0.4567 << "46%";
        QTest::newRow("rounded up") << 2.345 << "235%";
        QTest::newRow("tiny") << 0.004 << "0%";
        QTest::newRow("largest") << 10.0 << "1000%";
    }

    void scaleText()
    {
        QFETCH(double, scale);
        QFETCH(QString, text);

        ZoomIndicatorOverlay overlay(m_container.get());
        overlay.setScale(scale);
        QCOMPARE(overlay.text(), text);
        // The inner QLabel must be at least 80 pixels wide, even for a text as short as "0%".
        QVERIFY(overlay.findChild<QLabel *>()->width() >= 80);
        // Centred in the container.
        overlay.show();
        // The one-pixel tolerance allows for QRect::center rounding differently when the overlay's
        // and the container's widths differ in parity.
        QVERIFY(qAbs(overlay.geometry().center().x() - m_container->rect().center().x()) <= 1);
        QVERIFY(qAbs(overlay.geometry().center().y() - m_container->rect().center().y()) <= 1);
    }

    // The percentage is written like the interface's other numbers, in the language's digits.
    void scaleTextFollowsTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("digits");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1235";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1235";
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << QString::fromUtf8("١٢٣٥");
    }

    void scaleTextFollowsTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, digits);
        // The static helper takes an explicit locale. For 12.345 the expected digits are 1235 in
        // every row, so no group separator may appear even where the locale would write 1,235 or
        // 1.235.
        const QString text = ZoomIndicatorOverlay::scaleText(12.345, locale);
        // Whatever the percent sign, with no group separator.
        QVERIFY2(text.startsWith(digits), qPrintable(text));
        // This only requires the locale's percent sign somewhere after the digits, so spacing
        // before the sign may differ per locale.
        QVERIFY2(text.mid(digits.size()).contains(locale.percent()), qPrintable(text));

        // The overlay writes it in the interface language, the default locale.
        const QLocale before;
        QLocale::setDefault(locale);
        // Restores the process-wide default locale even when a QCOMPARE below fails and returns
        // early, so later tests are unaffected.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        ZoomIndicatorOverlay overlay(m_container.get());
        overlay.setScale(12.345);
        // Ties setScale to the static helper: under the default locale both must give the same
        // text.
        QCOMPARE(overlay.text(), text);
    }

    void holderReplaysWhatWasAskedBefore_data()
    {
        QTest::addColumn<bool>("timed");
        QTest::newRow("showFor") << true;
        QTest::newRow("show") << false;
    }

    void holderReplaysWhatWasAskedBefore()
    {
        QFETCH(bool, timed);

        // The holder starts with no overlay. Neither setScale nor hide may create one.
        ZoomIndicatorOverlayHolder holder(m_container.get());
        holder.setScale(0.4567);
        holder.hide(); // nothing to hide yet
        QVERIFY(!holder.overlay());
        // This also searches the container, so an overlay that was created but not returned by
        // overlay() would fail the test too.
        QVERIFY(!m_container->findChild<ZoomIndicatorOverlay *>());

        // The first show or showFor creates the overlay, which must then carry the scale stored
        // earlier.
        timed ? holder.showFor(400) : holder.show();
        ZoomIndicatorOverlay *overlay = holder.overlay();
        QVERIFY(overlay);
        QCOMPARE(overlay->text(), QStringLiteral("46%"));
        QVERIFY(overlay->isVisible());
        // The timer is found by its object name. Only showFor starts it, with the given interval
        // in milliseconds.
        auto *timer = overlay->findChild<QTimer *>("hideTimer");
        QCOMPARE(timer->isActive(), timed);
        if (timed)
            QCOMPARE(timer->interval(), 400);

        // Once it exists, requests go straight to it.
        holder.setScale(2.0);
        QCOMPARE(overlay->text(), QStringLiteral("200%"));
        holder.hide();
        // This time hide reaches the overlay and hides it, unlike the first call, when no overlay
        // existed.
        QVERIFY(!overlay->isVisible());
    }

    void clicksGoThroughToTheView()
    {
        // A child widget covering the whole container, created before the overlay.
        auto *image = new QWidget(m_container.get());
        image->setGeometry(m_container->rect());
        image->show();
        ZoomIndicatorOverlayHolder holder(m_container.get());
        holder.setScale(1.0);
        holder.show();
        QVERIFY(holder.overlay()->isVisible());
        // childAt skips widgets that are transparent for mouse events. So with the overlay visible
        // over the centre, it must still return the widget beneath.
        QCOMPARE(m_container->childAt(m_container->rect().center()), image);
    }

    void holderOutlivingItsViewIsSafe()
    {
        auto holder = std::make_unique<ZoomIndicatorOverlayHolder>(m_container.get());
        holder->showFor(400);
        QVERIFY(holder->overlay());
        // Destroying the container also destroys the overlay parented to it. The holder must then
        // report no overlay rather than a dangling pointer.
        m_container.reset();
        QVERIFY(!holder->overlay());
        // A request with no container must only log this warning. QTest fails the test if the
        // expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, "The zoom indicator has no view to show in any more");
        holder->showFor(400);
        // Destroying the holder must also cope with the container and the overlay being gone.
        holder.reset();
    }

    void holderDeletesItsOverlay()
    {
        QPointer<ZoomIndicatorOverlay> overlay;
        {
            ZoomIndicatorOverlayHolder holder(m_container.get());
            holder.show();
            overlay = holder.overlay();
        }
        // The overlay still exists right after the holder is destroyed, so it was released by
        // deferred deletion rather than deleted at once.
        QVERIFY(overlay);
        // Delivering the overlay's pending DeferredDelete event completes the deletion, and the
        // QPointer clears itself.
        QCoreApplication::sendPostedEvents(overlay, QEvent::DeferredDelete);
        QVERIFY(!overlay);
    }
};

LUMENO_TEST(ZoomIndicatorTest)
#include "zoomindicatortest.moc"
