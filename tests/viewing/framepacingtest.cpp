/*
 * Checks the two pure functions FramePacing uses to time an animation's frames. frameDelay turns a
 * frame's declared delay and the time spent reading it into the wait to use; nextFrameDue turns
 * the previous due time, that wait and the current time into when the next frame should show.
 * Table rows check single cases, and a simulated run checks that late timers and showing time do
 * not add up.
 */
#include "viewing/framepacing.h"

#include "common/testregistry.h"

#include <QTest>

class FramePacingTest : public QObject
{
    Q_OBJECT

private slots:
    void frameDelay_data()
    {
        QTest::addColumn<int>("movieDelay");
        QTest::addColumn<qint64>("readMs");
        QTest::addColumn<qint64>("delay");

        // The reading time is added to the declared delay (37 + 3 = 40); declared delays of 10, 0
        // and -5 all come out as 20.
        QTest::newRow("declared delay") << 40 << qint64(0) << qint64(40);
        QTest::newRow("reading time added back") << 37 << qint64(3) << qint64(40);
        QTest::newRow("0 ms floored") << 0 << qint64(0) << qint64(20);
        QTest::newRow("10 ms floored") << 10 << qint64(0) << qint64(20);
        QTest::newRow("negative from a broken file") << -5 << qint64(0) << qint64(20);
    }

    void frameDelay()
    {
        QFETCH(int, movieDelay);
        QFETCH(qint64, readMs);
        QFETCH(qint64, delay);
        QCOMPARE(FramePacing::frameDelay(movieDelay, readMs), delay);
    }

    void nextFrameDue_data()
    {
        QTest::addColumn<qint64>("previousDue");
        QTest::addColumn<qint64>("delay");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("continuing");
        QTest::addColumn<qint64>("due");

        // Not continuing, the due time is now plus the delay and previousDue is ignored.
        QTest::newRow("start: one delay from now") << qint64(0) << qint64(40) << qint64(1000) << false
                                                   << qint64(1040);
        QTest::newRow("on time") << qint64(1000) << qint64(40) << qint64(1000) << true << qint64(1040);
        // 3 ms late timer plus 2 ms of showing: the next wait is 5 ms shorter.
        QTest::newRow("late by 5 ms") << qint64(1000) << qint64(40) << qint64(1005) << true << qint64(1040);
        // Once now is past previousDue plus delay (1100 > 1040), the next frame is due at once, at
        // now.
        QTest::newRow("fell a frame behind: show the next at once") << qint64(1000) << qint64(40) << qint64(1100)
                                                                    << true << qint64(1100);
        // Called before previousDue, the due time is counted from now instead: 900 + 40 = 940.
        QTest::newRow("called early: wait one delay") << qint64(1000) << qint64(40) << qint64(900) << true
                                                      << qint64(940);
    }

    void nextFrameDue()
    {
        QFETCH(qint64, previousDue);
        QFETCH(qint64, delay);
        QFETCH(qint64, now);
        QFETCH(bool, continuing);
        QFETCH(qint64, due);
        QCOMPARE(FramePacing::nextFrameDue(previousDue, delay, now, continuing), due);
    }

    // Over a run whose frames each take 7 ms to show and whose timer fires 2 ms late, the frames
    // still come at the declared rate.
    void runKeepsTheDeclaredRate()
    {
        const qint64 delay = 40;
        qint64 now = 0;
        // Starting at 0 and not continuing, the first frame is due at 40.
        qint64 due = FramePacing::nextFrameDue(0, delay, now, false);
        for (int frame = 1; frame < 200; ++frame) {
            now = due + 2; // the timer fires late
            now += 7; // reading and showing the frame
            due = FramePacing::nextFrameDue(due, delay, now, true);
        }
        // Each frame arrives 9 ms after its due time, less than one delay, so each step adds
        // exactly 40: from 40 after 199 steps, due is 40 + 199 × 40 = 8000 = 200 × 40.
        QCOMPARE(due, qint64(200 * delay));
    }
};

LUMENO_TEST(FramePacingTest)
#include "framepacingtest.moc"
