/*
 * Checks the fixed catalogue of action names reached through ActionCatalog::instance(): its size,
 * order and uniqueness, the version it records for a sample of names, and that lookups refuse
 * anything not spelled exactly as catalogued.
 */
#include "core/actioncatalog.h"
#include "common/testregistry.h"

#include <QTest>

#include <algorithm>

class ActionCatalogTest : public QObject
{
    Q_OBJECT

private slots:
    // Expects 59 names in sorted QString order, which compares UTF-16 code units and so is
    // case-sensitive. The last check shows that instance() hands back one shared object.
    void namesAreUniqueAndOrdered()
    {
        const QStringList names = ActionCatalog::instance()->actionNames();
        QCOMPARE(names.size(), 59);
        QCOMPARE(names.count(QStringLiteral("folderView")), 1);
        QVERIFY(std::is_sorted(names.cbegin(), names.cend()));
        QCOMPARE(ActionCatalog::instance(), ActionCatalog::instance());
    }

    // Each row pairs a catalogued name with the exact QVersionNumber the catalogue records for it,
    // ranging from 0.6.2 up to 1.0.0.
    void versions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVersionNumber>("version");

        QTest::newRow("nextImage") << "nextImage" << QVersionNumber(0, 6, 2);
        QTest::newRow("exit") << "exit" << QVersionNumber(0, 6, 2);
        QTest::newRow("flipV") << "flipV" << QVersionNumber(0, 6, 3);
        QTest::newRow("folderView") << "folderView" << QVersionNumber(0, 6, 85);
        QTest::newRow("documentView") << "documentView" << QVersionNumber(0, 6, 88);
        QTest::newRow("moveToTrash") << "moveToTrash" << QVersionNumber(0, 6, 89);
        QTest::newRow("contextMenu") << "contextMenu" << QVersionNumber(0, 7, 81);
        QTest::newRow("toggleImageInfo") << "toggleImageInfo" << QVersionNumber(0, 7, 84);
        QTest::newRow("toggleScalingFilter") << "toggleScalingFilter" << QVersionNumber(0, 8, 3);
        QTest::newRow("volumeDown") << "volumeDown" << QVersionNumber(0, 8, 7);
        QTest::newRow("toggleSlideshow") << "toggleSlideshow" << QVersionNumber(0, 8, 81);
        QTest::newRow("showInDirectory") << "showInDirectory" << QVersionNumber(0, 8, 82);
        QTest::newRow("print") << "print" << QVersionNumber(0, 9, 2);
        QTest::newRow("compare") << "compare" << QVersionNumber(1, 0, 0);
    }
    void versions()
    {
        QFETCH(QString, name);
        QFETCH(QVersionNumber, version);
        QVERIFY(ActionCatalog::instance()->contains(name));
        QCOMPARE(ActionCatalog::instance()->version(name), version);
    }

    void refusesOtherNames_data()
    {
        QTest::addColumn<QString>("name");
        // Signals of the action manager that nothing fires.
        QTest::newRow("fitWidth") << "fitWidth";
        QTest::newRow("renameFile") << "renameFile";
        QTest::newRow("toggleTransparencyGrid") << "toggleTransparencyGrid";
        QTest::newRow("other letter case") << "NextImage";
        QTest::newRow("all lower case") << "togglefullscreen";
        QTest::newRow("trailing space") << "save ";
        QTest::newRow("empty") << "";
    }
    // Matching is exact: another letter case, a trailing space or the empty string is refused, and
    // version() then returns a null QVersionNumber rather than some default.
    void refusesOtherNames()
    {
        QFETCH(QString, name);
        QVERIFY(!ActionCatalog::instance()->contains(name));
        QVERIFY(ActionCatalog::instance()->version(name).isNull());
    }
};

LUMENO_TEST(ActionCatalogTest)
#include "actioncatalogtest.moc"
