#include "app/shuffleorder.h"
#include "common/testregistry.h"

#include <QTest>

#include <algorithm>
#include <set>

// The shuffle order: every file once per round, never the same file twice in a row, and small or
// empty orders that answer without looping or reading outside the order.
class ShuffleOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void shuffleIsAPermutation_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("two") << 2 << 1u;
        QTest::newRow("seven") << 7 << 42u;
        QTest::newRow("hundred") << 100 << 7u;
    }
    void shuffleIsAPermutation()
    {
        QFETCH(int, count);
        QFETCH(quint32, seed);
        ShuffleOrder order;
        order.setSeed(seed);
        order.reset(count);
        order.shuffle();
        std::vector<int> sorted = order.order();
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(sorted[std::size_t(i)], i);
    }

    // From the current file, stepping forward visits the rest of the order once each; the next
    // round then starts with a file other than the one just shown.
    void nextVisitsEveryFileThenStartsANewRound_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::newRow("two files") << 2 << 0;
        QTest::newRow("five files") << 5 << 3;
        QTest::newRow("twenty files") << 20 << 19;
    }
    void nextVisitsEveryFileThenStartsANewRound()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        ShuffleOrder order;
        order.setSeed(1234);
        order.reset(count);
        order.shuffle();
        order.setCurrent(current);
        const int place = order.position();
        QVERIFY(place >= 0);
        std::set<int> seen;
        int last = current;
        for (int step = place + 1; step < count; ++step) {
            const int file = order.next();
            QVERIFY(file >= 0 && file < count);
            QVERIFY(seen.insert(file).second);
            QVERIFY(file != current);
            last = file;
        }
        for (int round = 0; round < 10; ++round) {
            const int file = order.next();
            QVERIFY2(file != last, "a new round repeated the file just shown");
            QVERIFY(file >= 0 && file < count);
            last = file;
        }
    }

    void prevNeverRepeatsAndStaysInside()
    {
        ShuffleOrder order;
        order.setSeed(99);
        order.reset(6);
        order.shuffle();
        order.setCurrent(order.order().front());
        int last = order.order().front();
        for (int i = 0; i < 30; ++i) {
            const int file = order.prev();
            QVERIFY(file >= 0 && file < 6);
            QVERIFY(file != last);
            last = file;
        }
    }

    // One entry is both first and last; an empty order has nothing to give; a current file that
    // was not in the order still steps to an entry of the order.
    void degenerateOrders_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected"); // -1: any entry of the order
        QTest::newRow("one entry") << 1 << 0 << 0;
        QTest::newRow("one entry, unknown current") << 1 << 5 << 0;
        QTest::newRow("empty") << 0 << 0 << -1;
        QTest::newRow("unknown current") << 4 << 9 << -1;
    }
    void degenerateOrders()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, expected);
        for (bool forward : {true, false}) {
            ShuffleOrder order;
            order.setSeed(5);
            order.reset(count);
            order.shuffle();
            order.setCurrent(current);
            for (int i = 0; i < 3; ++i) {
                const int file = forward ? order.next() : order.prev();
                if (count == 0)
                    QCOMPARE(file, -1);
                else if (expected >= 0)
                    QCOMPARE(file, expected);
                else
                    QVERIFY(file >= 0 && file < count);
            }
        }
    }

    void setCurrentOutsideGivesMinusOne_data()
    {
        QTest::addColumn<int>("fileIndex");
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 3;
    }
    void setCurrentOutsideGivesMinusOne()
    {
        QFETCH(int, fileIndex);
        ShuffleOrder order(3);
        order.setCurrent(fileIndex);
        QCOMPARE(order.position(), -1);
    }
};

LUMENO_TEST(ShuffleOrderTest)
#include "shuffleordertest.moc"
