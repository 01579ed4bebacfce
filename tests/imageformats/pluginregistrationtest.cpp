/*
 * Checks that the statically linked image plugins publish the format keys and MIME types the
 * program relies on through QImageReader. It also checks that their static metadata records appear
 * in a fixed order, and that a WebP reader is available. Each data row names keys and MIME types
 * that must be present, while extra entries do not fail the test.
 */
#include "common/fixtures.h"
#include "common/testregistry.h"

#include <QImageIOPlugin>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QTest>

class PluginRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    void keysAndMimeTypesAreListed_data()
    {
        QTest::addColumn<QByteArrayList>("keys");
        QTest::addColumn<QByteArrayList>("mimeTypes");
        QTest::newRow("heif") << QByteArrayList{"heic", "heif", "heics", "heifs", "hif"}
                              << QByteArrayList{"image/heic", "image/heif", "image/heic-sequence",
                                                "image/heif-sequence", "image/hif"};
        // Qt pairs MIME types with keys by position: the second PSD type has no key of its own.
        QTest::newRow("psd") << QByteArrayList{"psd"}
                             << QByteArrayList{"image/vnd.adobe.photoshop"};
        QTest::newRow("avif") << QByteArrayList{"avif", "avifs"} << QByteArrayList{"image/avif"};
        QTest::newRow("raw") << QByteArrayList{"crw", "cr2", "cr3", "arw", "sr2", "srf", "orf",
                                               "nef", "nrw", "dng", "rw2", "raw", "pef", "mrw",
                                               "raf", "x3f"}
                             << QByteArrayList{"image/x-canon-cr2", "image/x-adobe-dng",
                                               "image/x-sigma-x3f", "image/x-panasonic-raw"};
        // The APNG plugin declares no MIME types, so only its key is checked here;
        // staticRecordsInRegistrationOrder confirms the absence.
        QTest::newRow("apng") << QByteArrayList{"apng"} << QByteArrayList{};
    }

    void keysAndMimeTypesAreListed()
    {
        QFETCH(QByteArrayList, keys);
        QFETCH(QByteArrayList, mimeTypes);
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        const QList<QByteArray> mimes = QImageReader::supportedMimeTypes();
        // Only presence is checked, so a plugin offering more keys still passes.
        for (const QByteArray &key : keys)
            QVERIFY2(formats.contains(key), key.constData());
        for (const QByteArray &mime : mimeTypes)
            QVERIFY2(mimes.contains(mime), mime.constData());
        // Whatever the rows list, no plugin may offer psb as a key.
        QVERIFY(!formats.contains("psb"));
    }

    // The records carry the identities, keys and MIME types, registered in this order.
    void staticRecordsInRegistrationOrder()
    {
        QStringList classes;
        QJsonObject apng;
        // Filtering on the image handler IID keeps plugins of other kinds out of the order
        // compared below.
        for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
            const QJsonObject meta = plugin.metaData();
            if (meta.value("IID").toString() != QLatin1String(QImageIOHandlerFactoryInterface_iid))
                continue;
            classes.append(meta.value("className").toString());
            // Only the APNG record's inner "MetaData" object is kept, for the two checks after the
            // loop.
            if (classes.last() == "QApngPlugin")
                apng = meta.value("MetaData").toObject();
        }
        QCOMPARE(classes, QStringList({"QHeifPlugin", "QPsdPlugin", "QAVIFPlugin", "QRawPlugin",
                                       "QApngPlugin"}));
        QVERIFY(!apng.contains("MimeTypes"));
        QVERIFY(apng.value("Keys").toArray().contains("apng"));
    }

    void webpReaderIsAvailable()
    {
        // Debian's shared WebP plugin is a runtime dependency of the program.
        QVERIFY(QImageReader::supportedImageFormats().contains("webp"));
    }
};

LUMENO_TEST(PluginRegistrationTest)
#include "pluginregistrationtest.moc"
