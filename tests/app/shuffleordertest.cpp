#include "app/shuffleorder.h"
#include "common/testregistry.h"

#include <QSet>
#include <QString>
#include <QStringList>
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

    // The order follows changes of the listing: after each change it is a permutation of the
    // listing's indexes, every entry names the same file as before (a model listing of names
    // stands in for the folder), the current file keeps its place, and a file that joined comes
    // up before the round ends.
    void followsTheListing_data()
    {
        QTest::addColumn<QString>("changes"); // "-i" removes index i, "+i" inserts at i, "i>j" moves
        QTest::newRow("remove another file") << "-4";
        QTest::newRow("remove the first") << "-0";
        QTest::newRow("remove the last") << "-9";
        QTest::newRow("insert in the middle") << "+5";
        QTest::newRow("insert at the end") << "+10";
        QTest::newRow("insert at the start") << "+0";
        QTest::newRow("move down") << "2>7";
        QTest::newRow("move up") << "8>1";
        QTest::newRow("several") << "-3,+0,6>2,+9,-1,-0";
    }
    void followsTheListing()
    {
        QFETCH(QString, changes);
        std::vector<QString> listing;
        for (int i = 0; i < 10; ++i)
            listing.push_back(QStringLiteral("f%1").arg(i));
        ShuffleOrder order;
        order.setSeed(17);
        order.reset(10);
        order.shuffle();
        order.setCurrent(order.order()[3]); // a place inside the round
        const QString current = listing[std::size_t(order.order()[3])];
        const auto names = [&] {
            std::vector<QString> named;
            for (int entry : order.order()) {
                if (entry < 0 || entry >= int(listing.size()))
                    return std::vector<QString>();
                named.push_back(listing[std::size_t(entry)]);
            }
            return named;
        };
        std::vector<QString> expected = names();
        QSet<QString> joined;
        int added = 0;
        for (const QString &change : changes.split(QLatin1Char(','))) {
            if (change.startsWith(QLatin1Char('-'))) {
                const int index = change.mid(1).toInt();
                const QString name = listing[std::size_t(index)];
                listing.erase(listing.begin() + index);
                if (joined.contains(name))
                    joined.remove(name);
                else
                    expected.erase(std::find(expected.begin(), expected.end(), name));
                order.removeFile(index);
            } else if (change.startsWith(QLatin1Char('+'))) {
                const int index = change.mid(1).toInt();
                const QString name = QStringLiteral("new%1").arg(++added);
                listing.insert(listing.begin() + index, name);
                joined << name;
                order.insertFile(index);
            } else {
                const QStringList ends = change.split(QLatin1Char('>'));
                const int from = ends.at(0).toInt();
                const int to = ends.at(1).toInt();
                const QString name = listing[std::size_t(from)];
                listing.erase(listing.begin() + from);
                listing.insert(listing.begin() + to, name);
                order.moveFile(from, to);
            }
            QCOMPARE(int(order.order().size()), int(listing.size()));
            std::vector<int> sorted = order.order();
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < int(sorted.size()); ++i)
                QCOMPARE(sorted[std::size_t(i)], i);
        }
        // The files that were there keep their order; the new ones are among them.
        std::vector<QString> kept;
        for (const QString &name : names()) {
            if (!joined.contains(name))
                kept.push_back(name);
        }
        QVERIFY(kept == expected);
        if (std::find(listing.begin(), listing.end(), current) != listing.end()) {
            QVERIFY(order.position() >= 0);
            QCOMPARE(listing[std::size_t(order.order()[std::size_t(order.position())])], current);
        }
        // Stepping to the end of the round reaches every file that joined.
        QSet<QString> reached;
        const int count = int(order.order().size());
        for (int step = std::max(order.position(), -1) + 1; step < count; ++step)
            reached << listing[std::size_t(order.next())];
        for (const QString &name : std::as_const(joined))
            QVERIFY2(reached.contains(name), qPrintable(name));
    }

    // The current file leaving: the next step goes to the file that followed it in the order.
    void currentFileLeaving_data()
    {
        QTest::addColumn<int>("place");
        QTest::newRow("first place") << 0;
        QTest::newRow("inside") << 2;
        QTest::newRow("before the last") << 4;
    }
    void currentFileLeaving()
    {
        QFETCH(int, place);
        ShuffleOrder order;
        order.setSeed(3);
        order.reset(6);
        order.shuffle();
        const std::vector<int> before = order.order();
        const int removed = before[std::size_t(place)];
        const int follower = before[std::size_t(place + 1)];
        order.setCurrent(removed);
        order.removeFile(removed);
        QCOMPARE(order.next(), follower > removed ? follower - 1 : follower);
    }

    // Indexes outside the order change nothing.
    void changesOutsideAreIgnored()
    {
        ShuffleOrder order(4);
        const std::vector<int> before = order.order();
        order.removeFile(-1);
        order.removeFile(4);
        order.insertFile(-1);
        order.insertFile(6);
        order.moveFile(0, 4);
        order.moveFile(-1, 2);
        QVERIFY(order.order() == before);
    }
};

LUMENO_TEST(ShuffleOrderTest)
#include "shuffleordertest.moc"
