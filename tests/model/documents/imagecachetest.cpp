/*
 * Tests ImageCache, which maps exact file paths to shared document pointers and holds one share of
 * each. insert refuses a path that is already taken. remove, trimTo and clear drop only the
 * cache's own share, so an outside owner keeps its document alive. reserve and release keep a
 * count per entry, and a removal of a reserved entry is put off until the count returns to zero.
 * Each test builds a fresh cache, and fakeDocument gives paths that need not exist on disk.
 */
#include "model/documents/fakedocument.h"
#include "model/documents/imagecache.h"
#include "common/testregistry.h"

#include <QTest>

#include <memory>

class ImageCacheTest : public QObject
{
    Q_OBJECT

private slots:
    // A second insert under a taken path returns false and the first pointer stays, so replacing
    // an entry takes remove then insert.
    void insertKeepsFirstDocument()
    {
        ImageCache cache;
        const auto first = fakeDocument("/no/such/folder/a.jpg");
        const auto second = fakeDocument("/no/such/folder/a.jpg");
        QVERIFY(cache.insert(first));
        QVERIFY(!cache.insert(second));
        // Raw pointers are compared, so this checks the identity of the document, not equal
        // content.
        QCOMPARE(cache.get("/no/such/folder/a.jpg").get(), first.get());
        QCOMPARE(cache.keys(), QStringList{"/no/such/folder/a.jpg"});
        // Replacing takes a removal first.
        cache.remove("/no/such/folder/a.jpg");
        QVERIFY(cache.insert(second));
        QCOMPARE(cache.get("/no/such/folder/a.jpg").get(), second.get());
    }

    void emptyPointerAddsNothing()
    {
        ImageCache cache;
        // Inserting a null pointer reports success yet adds no key.
        QVERIFY(cache.insert(nullptr));
        QVERIFY(cache.keys().isEmpty());
    }

    void absentPaths()
    {
        ImageCache cache;
        // Only a.jpg is cached, so each call on b.jpg is a no-op, a null result or false, and
        // a.jpg stays in place.
        QVERIFY(cache.insert(fakeDocument("/x/a.jpg")));
        cache.remove("/x/b.jpg");
        QVERIFY(!cache.get("/x/b.jpg"));
        QVERIFY(!cache.contains("/x/b.jpg"));
        QVERIFY(!cache.reserve("/x/b.jpg"));
        QVERIFY(!cache.release("/x/b.jpg"));
        QVERIFY(cache.contains("/x/a.jpg"));
        // Paths are compared exactly.
        QVERIFY(!cache.contains("/x/A.jpg"));
    }

    void trimTo_data()
    {
        QTest::addColumn<QStringList>("keep");
        QTest::addColumn<QStringList>("left");
        // The cache holds a, b and d. Here a and b are kept, c is ignored because it was never
        // cached, and d is dropped.
        QTest::newRow("neighbours") << QStringList{"/x/a.jpg", "/x/b.jpg", "/x/c.jpg"}
                                    << QStringList{"/x/a.jpg", "/x/b.jpg"};
        // An empty string in the keep list matches no entry.
        QTest::newRow("first file: no previous") << QStringList{"/x/a.jpg", "", "/x/b.jpg"}
                                                 << QStringList{"/x/a.jpg", "/x/b.jpg"};
        QTest::newRow("empty and uncached") << QStringList{"", "/x/c.jpg"} << QStringList{};
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        QTest::newRow("case differs") << QStringList{"/x/A.jpg"} << QStringList{};
    }
    void trimTo()
    {
        QFETCH(QStringList, keep);
        QFETCH(QStringList, left);
        ImageCache cache;
        for (const char *path : {"/x/a.jpg", "/x/b.jpg", "/x/d.jpg"})
            QVERIFY(cache.insert(fakeDocument(path)));
        // The expected lists follow the order a, b, which is both the insertion order and the
        // sorted order.
        cache.trimTo(keep);
        QCOMPARE(cache.keys(), left);
    }

    void removalDropsOnlyTheCacheShare()
    {
        ImageCache cache;
        auto held = fakeDocument("/x/a.jpg");
        // Inside the lambda, other is the only owner outside the cache and it goes away on return,
        // so after the lambda the cache alone owns b.
        std::weak_ptr<Image> dropped = [&cache] {
            auto other = fakeDocument("/x/b.jpg");
            cache.insert(other);
            return std::weak_ptr<Image>(other);
        }();
        QVERIFY(cache.insert(held));
        // clear destroys b, whose only share was the cache's, while a survives because held still
        // owns it (use_count 1).
        cache.clear();
        QVERIFY(cache.keys().isEmpty());
        QVERIFY(dropped.expired());
        QCOMPARE(held->filePath(), QStringLiteral("/x/a.jpg"));
        QCOMPARE(held.use_count(), 1);
    }

    void destructionReleasesDocuments()
    {
        std::weak_ptr<Image> watched;
        {
            ImageCache cache;
            auto item = fakeDocument("/x/a.jpg");
            watched = item;
            // The item is moved in, so the cache is the sole owner and its destructor must free
            // the document.
            cache.insert(std::move(item));
            QVERIFY(!watched.expired());
        }
        QVERIFY(watched.expired());
    }

    void reservationAndRemoval()
    {
        ImageCache cache;
        QVERIFY(cache.insert(fakeDocument("/x/a.jpg")));
        // reserve and release both return true for a cached path. With the count back at zero, the
        // remove that follows acts at once.
        QVERIFY(cache.reserve("/x/a.jpg"));
        QVERIFY(cache.release("/x/a.jpg"));
        // Released, the entry goes without waiting.
        cache.remove("/x/a.jpg");
        QVERIFY(!cache.contains("/x/a.jpg"));
    }

    // The cache lives on one thread, so a removal of a reserved entry cannot wait for the
    // release (it used to, for ever): it is put off until the last reservation ends.
    void removalOfReservedEntryWaitsForRelease_data()
    {
        QTest::addColumn<int>("removal");
        QTest::newRow("remove") << 0;
        QTest::newRow("trim") << 1;
    }
    void removalOfReservedEntryWaitsForRelease()
    {
        QFETCH(int, removal);
        ImageCache cache;
        auto document = fakeDocument("/x/a.jpg");
        const std::weak_ptr<Image> watched = document;
        QVERIFY(cache.insert(std::move(document)));
        QVERIFY(cache.insert(fakeDocument("/x/b.jpg")));
        // Two reservations give a count of two. Both removal paths drop the unreserved b at once
        // but only mark a, which stays listed and readable.
        QVERIFY(cache.reserve("/x/a.jpg"));
        QVERIFY(cache.reserve("/x/a.jpg"));
        if (removal == 0) {
            cache.remove("/x/a.jpg");
            cache.remove("/x/b.jpg");
        } else {
            cache.trimTo({});
        }
        QCOMPARE(cache.keys(), QStringList{"/x/a.jpg"});
        QVERIFY(cache.get("/x/a.jpg"));
        // The first release leaves a count of one and the entry remains. The second frees the
        // document, and a third fails because the entry is gone.
        QVERIFY(cache.release("/x/a.jpg"));
        QVERIFY(cache.contains("/x/a.jpg"));
        QVERIFY(cache.release("/x/a.jpg"));
        QVERIFY(!cache.contains("/x/a.jpg"));
        QVERIFY(watched.expired());
        QVERIFY(!cache.release("/x/a.jpg"));
    }

    // A reservation without a removal changes nothing; clearing the whole cache does not wait.
    void reservationAloneKeepsEntryAsItIs()
    {
        ImageCache cache;
        QVERIFY(cache.insert(fakeDocument("/x/a.jpg")));
        // A release without a matching reserve returns false. clear then drops a.jpg even while it
        // is reserved.
        QVERIFY(!cache.release("/x/a.jpg"));
        QVERIFY(cache.reserve("/x/a.jpg"));
        QVERIFY(cache.release("/x/a.jpg"));
        QVERIFY(cache.contains("/x/a.jpg"));
        QVERIFY(cache.reserve("/x/a.jpg"));
        cache.clear();
        QVERIFY(cache.keys().isEmpty());
    }
};

LUMENO_TEST(ImageCacheTest)
#include "imagecachetest.moc"
