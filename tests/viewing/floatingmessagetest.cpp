/*
 * Checks FloatingMessageHolder and the FloatingMessage bubble it makes inside a
 * FloatingWidgetContainer. The holder creates the bubble on the first showMessage or showMessageAt
 * and reuses it for later requests. The tests reach the bubble's parts by object name (hideTimer,
 * textLabel, iconLabel) or, for the fade, by type, and compare them with what was asked. They
 * cover wrapping of long text and long words, the duration and its bounds, the icon and place of
 * each kind of message, the timer and fade that hide the bubble, presses on it, and destroying
 * holder and window in either order.
 */
#include "viewing/overlays/floatingmessageholder.h"
#include "widgets/floatingwidgetcontainer.h"
#include "widgets/iconwidget.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// findChild returns null when the bubble has no timer of that name, which the kinds test checks
// for.
QTimer *hideTimerOf(FloatingMessage *message)
{
    return message->findChild<QTimer *>(QStringLiteral("hideTimer"));
}

QPropertyAnimation *fadeOf(FloatingMessage *message)
{
    // With no name given, this returns the first QPropertyAnimation found among the bubble's
    // children.
    return message->findChild<QPropertyAnimation *>();
}

QLabel *textLabelOf(FloatingMessage *message)
{
    return message->findChild<QLabel *>(QStringLiteral("textLabel"));
}

IconWidget *iconOf(FloatingMessage *message)
{
    return message->findChild<IconWidget *>(QStringLiteral("iconLabel"));
}

// Where an overlay of the message's size sits at the anchor, with the default margins.
QPoint anchored(FloatingWidgetPosition position, QSize container, QSize size)
{
    // The bubble is centred across in both cases, the spare width halved by integer division; a
    // bubble 200 by 40 in 800 by 600 sits at (300, 280) for Center and at (300, 525) otherwise.
    const int x = (container.width() - size.width()) / 2;
    if (position == FloatingWidgetPosition::Center)
        return {x, (container.height() - size.height()) / 2};
    // Any position other than Center is placed 35 pixels above the bottom edge.
    return {x, container.height() - size.height() - 35};
}

} // namespace

class FloatingMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRequestCreatesAndShows()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        FloatingMessageHolder holder(&window);
        // No bubble exists until the first request.
        QVERIFY(!holder.widget());
        QVERIFY(!window.findChild<FloatingMessage *>());

        holder.showMessage(QStringLiteral("Hello"), NoIcon, 1500);
        FloatingMessage *message = holder.widget();
        QVERIFY(message);
        QCOMPARE(window.findChildren<FloatingMessage *>().size(), 1);
        QVERIFY(!message->isHidden());
        // The bubble's accessible name is fixed, whatever it shows.
        QCOMPARE(message->accessibleName(), QStringLiteral("FloatingMessage"));
        QCOMPARE(textLabelOf(message)->text(), QStringLiteral("Hello"));

        // Later requests reuse the one message.
        holder.showMessage(QStringLiteral("Again"), NoIcon, 1500);
        // The holder hands back the same bubble and no second one is made in the window.
        QCOMPARE(holder.widget(), message);
        QCOMPARE(window.findChildren<FloatingMessage *>().size(), 1);
    }

    // A message of several lines (a failure naming each file) shows every line whole.
    void severalLinesShowWhole()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        window.show();
        FloatingMessageHolder holder(&window);
        holder.showMessage(QStringLiteral("One line"), NoIcon, 1500);
        // The label's height for one line is kept, to compare after the taller message.
        const int oneLine = textLabelOf(holder.widget())->height();
        holder.showMessage(QStringLiteral("Removed: 1 files\nb.png: Other error.\nc.png: Other error."), NoIcon, 1500);
        QLabel *label = textLabelOf(holder.widget());
        // Three lines need at least three times the font's line spacing.
        const int needed = 3 * label->fontMetrics().lineSpacing();
        QVERIFY2(label->height() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(label->height()).arg(needed)));
        // The bubble must grow around the label rather than clip it.
        QVERIFY(holder.widget()->height() > label->height());
        // A single line keeps the bubble as it was.
        holder.showMessage(QStringLiteral("One line"), NoIcon, 1500);
        // The label shrinks back to exactly its one-line height.
        QCOMPARE(textLabelOf(holder.widget())->height(), oneLine);
    }

    // A message longer than the window is wide (a save naming what it kept and left out) breaks
    // between words into lines that fit the window, and stays long enough to be read.
    void longMessageFitsTheWindow()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(640, 480);
        window.show();
        FloatingMessageHolder holder(&window);
        const QString text = QStringLiteral("Cannot save big.jpg: the file is too large to be read back whole, and what "
                                            "it holds beside its picture could not be kept. Save As can write a copy "
                                            "in another format.");
        holder.showMessage(text, NoIcon, 2800);
        FloatingMessage *bubble = holder.widget();
        QLabel *label = textLabelOf(bubble);
        // The text is wider than the 640-pixel window, so at least one break must have been put
        // into the label.
        QVERIFY(label->text().contains(QLatin1Char('\n')));
        // simplified turns each break back into a single space, so this holds only if the breaks
        // replaced spaces and added nothing.
        QCOMPARE(label->text().simplified(), text);
        // geometry().right() is left plus width minus one, so right < width keeps the whole bubble
        // inside the window.
        QVERIFY2(bubble->geometry().left() >= 0 && bubble->geometry().right() < window.width(),
                 qPrintable(QStringLiteral("%1..%2 in %3").arg(bubble->geometry().left()).arg(bubble->geometry().right()).arg(window.width())));
        // A long message stays at least kMillisecondsPerCharacter per character, even beyond the
        // 2800 asked.
        QVERIFY(bubble->duration() >= int(text.size()) * FloatingMessage::kMillisecondsPerCharacter);
        // A short one stays on one line and for the time asked.
        holder.showMessage(QStringLiteral("File saved."), NoIcon, 1500);
        QVERIFY(!textLabelOf(holder.widget())->text().contains(QLatin1Char('\n')));
        // A short message keeps exactly the duration asked.
        QCOMPARE(holder.widget()->duration(), 1500);
    }

    // A word wider than a line (a long file name, a path without spaces) breaks where the line
    // ends, between characters as a reader sees them: every line fits, nothing is lost or
    // added but the breaks, and an accented letter made of two code points stays whole.
    void longWordBreaksWhereTheLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        // An e followed by the combining acute accent U+0301: two code points that read as one
        // letter.
        const QString accented = QStringLiteral("e\u0301");
        // A single word of over 250 characters with no space, which must be broken inside itself.
        QTest::newRow("a long name") << QStringLiteral("/tmp/pictures/") + QString(250, QLatin1Char('M'))
                                            + QStringLiteral(".jpg_0123456789abcdef0123456789abcdef");
        QTest::newRow("words, then a long name")
            << QStringLiteral("A save that was interrupted left a copy of the file it was saving: /home/")
                   + QString(200, QLatin1Char('x'));
        QTest::newRow("letters of two code points") << accented.repeated(300);
        // The newline between the two runs must survive, and each paragraph must be broken on its
        // own.
        QTest::newRow("two paragraphs") << QString(120, QLatin1Char('W')) + QLatin1Char('\n') + QString(120, QLatin1Char('i'));
    }
    void longWordBreaksWhereTheLineEnds()
    {
        QFETCH(QString, text);
        // A bare QLabel supplies the font metrics; wrapped is static, so neither window nor holder
        // is needed.
        QLabel label;
        const QFontMetrics metrics = label.fontMetrics();
        // The line width is that of 40 M characters, narrower than every row's longest word.
        const int width = 40 * metrics.horizontalAdvance(QLatin1Char('M'));
        const QString wrapped = FloatingMessage::wrapped(text, metrics, width);
        const QStringList lines = wrapped.split(QLatin1Char('\n'));
        // There must be more lines than the text's own newlines make, so at least one break was
        // added.
        QVERIFY(lines.size() > text.count(QLatin1Char('\n')) + 1);
        for (const QString &line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
            // A line that begins with the accent would mean a break fell between the e and its
            // accent.
            QVERIFY2(!line.startsWith(QChar(0x0301)), "a letter was split from its accent");
        }
        // The breaks replace a space or stand between two characters of a word.
        QString joined;
        for (const QString &line : lines)
            joined += line;
        // Removing spaces and newlines from the original, and spaces from the joined lines, leaves
        // the same characters in the same order on both sides if wrapping neither lost nor added
        // any.
        QString withoutSpacesOrBreaks = text;
        withoutSpacesOrBreaks.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        QCOMPARE(joined.remove(QLatin1Char(' ')), withoutSpacesOrBreaks);
    }

    // A very long message stays no longer than the longest time a message stays.
    void longMessageStaysForABoundedTime()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(640, 480);
        window.show();
        FloatingMessageHolder holder(&window);
        // 20000 characters are expected to be capped at kLongestDuration rather than timed by
        // length.
        holder.showMessage(QString(20000, QLatin1Char('a')), NoIcon, 2800);
        QCOMPARE(holder.widget()->duration(), FloatingMessage::kLongestDuration);
        holder.showMessage(QStringLiteral("File saved."), NoIcon, 1500);
        // The cap does not carry over: the next short message gets the duration it asks.
        QCOMPARE(holder.widget()->duration(), 1500);
    }

    // Each kind of message: its icon, its place and how long it stays.
    void kinds_data()
    {
        // at chooses showMessageAt with the row's position; rows without it call showMessage and
        // expect the bubble at the bottom.
        QTest::addColumn<bool>("at");
        QTest::addColumn<FloatingWidgetPosition>("position");
        QTest::addColumn<FloatingMessageIcon>("icon");
        QTest::addColumn<int>("duration");
        QTest::addColumn<bool>("iconShown");

        using P = FloatingWidgetPosition;
        QTest::newRow("plain") << false << P::Bottom << NoIcon << 1500 << false;
        QTest::newRow("folder") << false << P::Bottom << IconDirectory << 1300 << true;
        QTest::newRow("first item") << false << P::Bottom << IconFirstItem << 300 << true;
        QTest::newRow("last item") << false << P::Bottom << IconLastItem << 300 << true;
        QTest::newRow("success") << false << P::Bottom << IconSuccess << 1500 << true;
        // An icon value with no name still shows for the asked duration, but with no icon.
        QTest::newRow("unused kind 5") << false << P::Bottom << FloatingMessageIcon(5) << 700 << false;
        // The error message shows no icon and sits at the centre.
        QTest::newRow("error at the centre") << true << P::Center << IconError << 2800 << false;
        QTest::newRow("filter message") << false << P::Bottom << NoIcon << 600 << false;
    }
    void kinds()
    {
        QFETCH(bool, at);
        QFETCH(FloatingWidgetPosition, position);
        QFETCH(FloatingMessageIcon, icon);
        QFETCH(int, duration);
        QFETCH(bool, iconShown);

        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        FloatingMessageHolder holder(&window);
        if (at)
            holder.showMessageAt(QStringLiteral("Some text"), position, icon, duration);
        else
            holder.showMessage(QStringLiteral("Some text"), icon, duration);

        FloatingMessage *message = holder.widget();
        QCOMPARE(message->duration(), duration);
        QTimer *timer = hideTimerOf(message);
        QVERIFY(timer);
        // The hide timer runs once, for exactly the duration asked.
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), duration);
        QCOMPARE(!iconOf(message)->isHidden(), iconShown);
        // The bubble sits at the anchor anchored() computes for the row's position.
        QCOMPARE(message->pos(), anchored(position, window.size(), message->size()));
    }

    void plainMessageAfterAnErrorReturnsToTheBottom()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        FloatingMessageHolder holder(&window);
        window.show();
        holder.showMessageAt(QStringLiteral("Could not open"), FloatingWidgetPosition::Center, IconError, 2800);
        FloatingMessage *message = holder.widget();
        QCOMPARE(message->pos(), anchored(FloatingWidgetPosition::Center, window.size(), message->size()));

        holder.showMessage(QStringLiteral("Saved"), IconSuccess, 1500);
        // A showMessage after showMessageAt puts the bubble back at the bottom; the centre does
        // not carry over.
        QCOMPARE(message->pos(), anchored(FloatingWidgetPosition::Bottom, window.size(), message->size()));
        QCOMPARE(hideTimerOf(message)->interval(), 1500);
        // The icon hidden for the error is shown again for the success icon.
        QVERIFY(!iconOf(message)->isHidden());

        // The container's resize keeps the bubble at its anchor.
        window.resize(1000, 700);
        // After a resize the bubble is placed again at the bottom of the new size.
        QCOMPARE(message->pos(), anchored(FloatingWidgetPosition::Bottom, window.size(), message->size()));
    }

    void emptyTextShowsOnlyTheIcon()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        FloatingMessageHolder holder(&window);
        holder.showMessage(QStringLiteral("A rather long piece of text"), NoIcon, 1500);
        FloatingMessage *message = holder.widget();
        // The width with text is kept, to show that the icon alone makes a narrower bubble.
        const int withText = message->width();

        holder.showMessage(QString(), IconSuccess, 1500);
        // Empty text hides the label while the bubble and its icon stay shown.
        QVERIFY(textLabelOf(message)->isHidden());
        QVERIFY(!iconOf(message)->isHidden());
        QVERIFY(!message->isHidden());
        QVERIFY(message->width() < withText);
    }

    // The timer starts the fade, the fade hides the bubble; a message during the fade is shown at
    // full opacity with a fresh timer.
    void timerFadesOutAndANewMessageInterruptsTheFade()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        window.show();
        FloatingMessageHolder holder(&window);
        holder.showMessage(QStringLiteral("Last Photo"), NoIcon, 300);
        FloatingMessage *message = holder.widget();
        QTimer *timer = hideTimerOf(message);
        QPropertyAnimation *fade = fadeOf(message);
        QVERIFY(fade);
        // The fade is expected to last 300 ms.
        QCOMPARE(fade->duration(), 300);

        // The timer is stopped so it cannot fire by itself during the test; its work is done by
        // hand on the next line.
        timer->stop();
        message->hideAnimated(); // what the timer's timeout runs
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        // Halfway through the fade the opacity is already below 1.
        fade->setCurrentTime(150);
        QVERIFY(message->opacity() < 1.0);

        holder.showMessage(QStringLiteral("First Photo"), NoIcon, 300);
        // The new message stops the fade and puts the opacity back to full, with the timer running
        // again.
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(message->opacity(), 1.0);
        QVERIFY(message->isVisible());
        QVERIFY(timer->isActive());

        timer->stop();
        message->hideAnimated();
        // Jumping to the end of the fade finishes it, and finishing hides the bubble.
        fade->setCurrentTime(fade->duration());
        QVERIFY(message->isHidden());
        // The hide timer is not left running once the bubble is hidden.
        QVERIFY(!timer->isActive());
    }

    void pressOnTheBubbleStaysWithIt()
    {
        ScopedSettings settings;
        FloatingWidgetContainer window;
        window.resize(800, 600);
        FloatingMessageHolder holder(&window);
        holder.showMessage(QStringLiteral("Hello"), NoIcon, 1500);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The press is marked ignored before it is sent, so finding it accepted shows the bubble
        // itself took it rather than passing it on to the window.
        press.ignore();
        QApplication::sendEvent(holder.widget(), &press);
        QVERIFY(press.isAccepted());
    }

    // The message belongs to the window; the holder only watches it, whichever goes first.
    void holderAndWindowDestroyedInEitherOrder()
    {
        ScopedSettings settings;
        {
            auto window = std::make_unique<FloatingWidgetContainer>();
            FloatingMessageHolder holder(window.get());
            holder.showMessage(QStringLiteral("Hello"), NoIcon, 1500);
            // Deleting the window takes the bubble, its child, with it; the holder must then
            // report no widget.
            window.reset();
            QVERIFY(!holder.widget());
            // The holder must still take a request once its window is gone.
            holder.showMessage(QStringLiteral("Nobody sees this"), NoIcon, 1500);
        }
        {
            FloatingWidgetContainer window;
            QPointer<FloatingMessage> message;
            {
                FloatingMessageHolder holder(&window);
                holder.showMessage(QStringLiteral("Hello"), NoIcon, 1500);
                // QPointer becomes null when the bubble is deleted, so it can watch the bubble
                // past the holder's lifetime.
                message = holder.widget();
            }
            // The holder's destruction does not delete the bubble at once: it is still alive here.
            QVERIFY(message);
            // Running the posted DeferredDelete events carries out the deletion that was queued,
            // after which the bubble is gone.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!message);
        }
    }
};

LUMENO_TEST(FloatingMessageTest)
#include "floatingmessagetest.moc"
