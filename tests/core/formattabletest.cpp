/*
 * Checks that FormatTable lists MIME types in sorted order and, within one type, its suffixes in
 * insertion order, and how lookups answer for known and unknown keys.
 */
#include "core/formattable.h"
#include "common/testregistry.h"

#include <QTest>

class FormatTableTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsMimeOrderAndInsertionOrderWithinOneType()
    {
        FormatTable table;
        table.insert("video/x-flv", "flv");
        table.insert("video/mp4", "mp4");
        table.insert("video/x-flv", "f4v");
        QCOMPARE(table.suffixes(), (QList<QByteArray>{"mp4", "flv", "f4v"}));
        QCOMPARE(table.mimeTypes(), (QList<QByteArray>{"video/mp4", "video/x-flv"}));
        // With two suffixes under one type, the lookup gives the one inserted last.
        QCOMPARE(table.suffixForMimeType("video/x-flv"), QByteArray("f4v"));
        QVERIFY(table.suffixForMimeType("video/none").isEmpty());
        QVERIFY(table.containsSuffix("flv"));
        QVERIFY(!table.containsMimeType("video/none"));
    }
};

LUMENO_TEST(FormatTableTest)
#include "formattabletest.moc"
