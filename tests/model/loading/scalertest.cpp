#include "common/fixtures.h"
#include "model/documents/imagecache.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/loading/loader.h"
#include "model/loading/scaler.h"
#include "model/loading/scalerrequest.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"

#include <QImage>
#include <QMetaType>
#include <QMutex>
#include <QPixmap>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A scale function whose runs wait until the test lets them go, one run per release, so that the
// test decides which request runs while which others arrive. It records the target size of every
// run; each request of a test asks for a size of its own.
class GatedScale
{
public:
    ScaleJob::ScaleFunction function()
    {
        return [this](const std::shared_ptr<const QImage> &picture, QSize size, IVScalingFilter filter) {
            {
                QMutexLocker locker(&m_mutex);
                m_sizes << size;
            }
            m_started.release();
            m_gate.acquire();
            std::unique_ptr<QImage> scaled(ImageTransforms::scaleShared(picture, size, filter));
            return *scaled;
        };
    }

    void waitForStarts(int count) { m_started.acquire(count); }
    void letGo(int runs) { m_gate.release(runs); }

    // Declared after the scaler, lets every run through before the scaler waits for them (a
    // test that failed half-way leaves runs waiting).
    struct OpenOnExit {
        GatedScale &gate;
        ~OpenOnExit() { gate.letGo(1000); }
    };
    QList<QSize> sizes() const
    {
        QMutexLocker locker(&m_mutex);
        return m_sizes;
    }

private:
    mutable QMutex m_mutex;
    QSemaphore m_started;
    QSemaphore m_gate;
    QList<QSize> m_sizes;
};

struct Delivery {
    QPixmap pixmap;
    ScalerRequest request;
};

// Collects what a scaler delivers.
class Deliveries : public QObject
{
public:
    explicit Deliveries(Scaler *scaler)
    {
        connect(scaler, &Scaler::scalingFinished, this, [this](const QPixmap &pixmap, const ScalerRequest &request) {
            list.append({pixmap, request});
        });
    }
    QList<Delivery> list;
};

// Once the scaler is idle on this thread no rescale runs and no result is on its way: whatever
// is still posted is handled here and must bring nothing.
void expectNoMoreDeliveries(const Scaler &scaler, const Deliveries &deliveries, int count)
{
    QVERIFY(!scaler.isBusy());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(deliveries.list.size(), count);
}

} // namespace

class ScalerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScopedSettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    ImageCache m_cache;

    std::shared_ptr<ImageStatic> document(const QString &name, const QImage &picture)
    {
        const QString path = m_dir->filePath(name);
        if (!picture.save(path, "png"))
            return {};
        return std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(path));
    }

private slots:
    void initTestCase() { m_settings = std::make_unique<ScopedSettings>(); }
    void cleanupTestCase() { m_settings.reset(); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void registersMetaTypes()
    {
        Scaler scaler(&m_cache);
        Loader loader;
        QVERIFY(QMetaType::fromName("ScalerRequest").isValid());
        QCOMPARE(QMetaType::fromName("ScalerRequest"), QMetaType::fromType<ScalerRequest>());
        QVERIFY(QMetaType::fromName("std::shared_ptr<Image>").isValid());
    }

    void requestDefaultsAndSameness()
    {
        const ScalerRequest empty;
        QVERIFY(!empty.image);
        QVERIFY(!empty.picture);
        QCOMPARE(empty.size, QSize(0, 0));
        QCOMPARE(empty.path, QString());
        QCOMPARE(empty.filter, 1);

        const auto doc = document("a.png", Fixtures::solidImage(8, 8, Qt::red));
        QVERIFY(doc);
        const ScalerRequest a(doc, QSize(4, 4), "/one", 1);
        QVERIFY(a.isSameAs(ScalerRequest(doc, QSize(4, 4), "/other path", 1)));
        QVERIFY(!a.isSameAs(ScalerRequest(doc, QSize(4, 5), "/one", 1)));
        QVERIFY(!a.isSameAs(ScalerRequest(doc, QSize(4, 4), "/one", 0)));
        QVERIFY(!a.isSameAs(ScalerRequest(document("b.png", Fixtures::solidImage(8, 8, Qt::red)), QSize(4, 4), "/one", 1)));
        // The same document with another picture (an edit) is another request.
        QVERIFY(doc->setEditedImage(std::make_unique<QImage>(Fixtures::solidImage(8, 8, Qt::blue))));
        QVERIFY(!a.isSameAs(ScalerRequest(doc, QSize(4, 4), "/one", 1)));
    }

    void deliversExactSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller") << QSize(40, 30);
        QTest::newRow("larger, other ratio") << QSize(300, 10);
        QTest::newRow("one pixel") << QSize(1, 1);
    }

    void deliversExactSize()
    {
        QFETCH(QSize, size);
        const auto doc = document("a.png", Fixtures::solidImage(120, 90, Qt::green));
        QVERIFY(doc);
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(ScalerRequest(doc, size, "/shown/a.png", 1));
        QTRY_COMPARE(deliveries.list.size(), 1);
        const Delivery delivery = deliveries.list.first();
        QCOMPARE(delivery.pixmap.size(), size);
        QCOMPARE(delivery.request.path, QString("/shown/a.png"));
        QCOMPARE(delivery.request.image, std::shared_ptr<Image>(doc));
        QCOMPARE(delivery.pixmap.toImage().pixelColor(0, 0), QColor(Qt::green));
        expectNoMoreDeliveries(scaler, deliveries, 1);
    }

    void filterChoice_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("pictureWidth");
        QTest::addColumn<int>("targetWidth");
        QTest::addColumn<bool>("smoothUpscaling");
        QTest::addColumn<int>("chosen");
        QTest::newRow("nearest shrinking") << 0 << 100 << 50 << true << 0;
        QTest::newRow("nearest enlarging") << 0 << 100 << 200 << true << 0;
        QTest::newRow("smooth shrinking") << 1 << 100 << 50 << false << 1;
        QTest::newRow("smooth enlarging, allowed") << 1 << 100 << 200 << true << 1;
        QTest::newRow("smooth enlarging, not allowed") << 1 << 100 << 200 << false << 0;
        QTest::newRow("other value is smooth") << 7 << 100 << 50 << false << 7;
    }

    void filterChoice()
    {
        QFETCH(int, filter);
        QFETCH(int, pictureWidth);
        QFETCH(int, targetWidth);
        QFETCH(bool, smoothUpscaling);
        QFETCH(int, chosen);
        QCOMPARE(int(ScaleJob::chooseFilter(filter, pictureWidth, targetWidth, smoothUpscaling)), chosen);
    }

    // Black and white side by side, enlarged: nearest keeps only the two colours, smooth
    // scaling (also when enlarging, since smooth enlarging is on) makes greys in between.
    void filterShowsInResult_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("greys");
        QTest::newRow("nearest") << 0 << false;
        QTest::newRow("bilinear") << 1 << true;
        QTest::newRow("any other value") << 5 << true;
    }

    void filterShowsInResult()
    {
        QFETCH(int, filter);
        QFETCH(bool, greys);
        QImage picture(2, 1, QImage::Format_RGB32);
        picture.setPixel(0, 0, qRgb(0, 0, 0));
        picture.setPixel(1, 0, qRgb(255, 255, 255));
        const auto doc = document("edge.png", picture);
        QVERIFY(doc);
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(ScalerRequest(doc, QSize(16, 1), "/edge.png", filter));
        QTRY_COMPARE(deliveries.list.size(), 1);
        const QImage result = deliveries.list.first().pixmap.toImage();
        QCOMPARE(result.size(), QSize(16, 1));
        bool sawGrey = false;
        for (int x = 0; x < result.width(); ++x) {
            const int value = qGray(result.pixel(x, 0));
            sawGrey = sawGrey || (value > 10 && value < 245);
        }
        QCOMPARE(sawGrey, greys);
    }

    // While one rescale runs, a burst of requests arrives: the running result is thrown away,
    // only the newest of the burst runs, and it is the only result delivered.
    void burstDeliversOnlyNewest()
    {
        const auto doc = document("a.png", Fixtures::solidImage(200, 100, Qt::red));
        QVERIFY(doc);
        GatedScale gate;
        Scaler scaler(&m_cache);
        scaler.setScaleFunction(gate.function());
        const GatedScale::OpenOnExit openOnExit{gate};
        Deliveries deliveries(&scaler);

        scaler.requestScaled(ScalerRequest(doc, QSize(100, 50), "/a.png", 1));
        gate.waitForStarts(1);
        for (int width = 10; width <= 90; width += 10)
            scaler.requestScaled(ScalerRequest(doc, QSize(width, 5), "/a.png", 1));
        gate.letGo(1);
        // The waiting request starts once the first result has come back to this thread.
        QTRY_COMPARE(gate.sizes().size(), 2);
        gate.letGo(1);
        QTRY_COMPARE(deliveries.list.size(), 1);
        QCOMPARE(deliveries.list.first().pixmap.size(), QSize(90, 5));
        QCOMPARE(deliveries.list.first().request.size, QSize(90, 5));
        QCOMPARE(gate.sizes(), (QList<QSize>{QSize(100, 50), QSize(90, 5)}));
        expectNoMoreDeliveries(scaler, deliveries, 1);
    }

    // Requests in quick succession while idle: the first one has been handed to the pool
    // whether or not it has begun; it still runs with its own copy, its result is thrown away
    // and the last one runs next. The one in between never runs.
    void quickSuccessionFromIdle()
    {
        const auto doc = document("a.png", Fixtures::solidImage(200, 100, Qt::red));
        QVERIFY(doc);
        GatedScale gate;
        Scaler scaler(&m_cache);
        scaler.setScaleFunction(gate.function());
        const GatedScale::OpenOnExit openOnExit{gate};
        Deliveries deliveries(&scaler);

        scaler.requestScaled(ScalerRequest(doc, QSize(11, 1), "/a.png", 1));
        scaler.requestScaled(ScalerRequest(doc, QSize(22, 2), "/a.png", 1));
        scaler.requestScaled(ScalerRequest(doc, QSize(33, 3), "/a.png", 1));
        gate.letGo(2);
        QTRY_COMPARE(deliveries.list.size(), 1);
        QCOMPARE(deliveries.list.first().pixmap.size(), QSize(33, 3));
        QCOMPARE(gate.sizes(), (QList<QSize>{QSize(11, 1), QSize(33, 3)}));
    }

    // A request that is the same as the running one still counts as waiting: the running
    // result is thrown away and the request runs again.
    void sameAsRunningRunsAgain()
    {
        const auto doc = document("a.png", Fixtures::solidImage(200, 100, Qt::red));
        QVERIFY(doc);
        GatedScale gate;
        Scaler scaler(&m_cache);
        scaler.setScaleFunction(gate.function());
        const GatedScale::OpenOnExit openOnExit{gate};
        Deliveries deliveries(&scaler);

        scaler.requestScaled(ScalerRequest(doc, QSize(50, 25), "/a.png", 1));
        gate.waitForStarts(1);
        scaler.requestScaled(ScalerRequest(doc, QSize(50, 25), "/a.png", 1));
        gate.letGo(2);
        QTRY_COMPARE(deliveries.list.size(), 1);
        QCOMPARE(gate.sizes().size(), 2);
        expectNoMoreDeliveries(scaler, deliveries, 1);
    }

    // After a result has been delivered the scaler is idle again and takes the next request.
    void idleAgainAfterDelivery()
    {
        const auto doc = document("a.png", Fixtures::solidImage(200, 100, Qt::red));
        QVERIFY(doc);
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(ScalerRequest(doc, QSize(20, 10), "/a.png", 1));
        QTRY_COMPARE(deliveries.list.size(), 1);
        scaler.requestScaled(ScalerRequest(doc, QSize(30, 15), "/a.png", 0));
        QTRY_COMPARE(deliveries.list.size(), 2);
        QCOMPARE(deliveries.list.at(1).pixmap.size(), QSize(30, 15));
    }

    // The picture is taken when the request is made: an edit that replaces the document's
    // picture afterwards does not change what this request rescales.
    void requestCapturesPicture()
    {
        const auto doc = document("a.png", Fixtures::solidImage(64, 64, Qt::red));
        QVERIFY(doc);
        const std::shared_ptr<const QImage> before = doc->currentImage();
        const ScalerRequest request(doc, QSize(16, 16), "/a.png", 1);
        QCOMPARE(request.picture, before);

        QVERIFY(doc->setEditedImage(std::make_unique<QImage>(Fixtures::solidImage(64, 64, Qt::blue))));
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(request);
        QTRY_COMPARE(deliveries.list.size(), 1);
        QCOMPARE(deliveries.list.first().pixmap.toImage().pixelColor(8, 8), QColor(Qt::red));

        scaler.requestScaled(ScalerRequest(doc, QSize(16, 16), "/a.png", 1));
        QTRY_COMPARE(deliveries.list.size(), 2);
        QCOMPARE(deliveries.list.at(1).pixmap.toImage().pixelColor(8, 8), QColor(Qt::blue));
    }

    // The request keeps the document alive while the cache and everyone else let go of it.
    void requestKeepsDocumentAlive()
    {
        auto doc = document("a.png", Fixtures::solidImage(64, 64, Qt::red));
        QVERIFY(doc);
        const std::weak_ptr<Image> watch = doc;
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(ScalerRequest(doc, QSize(16, 16), "/a.png", 1));
        doc.reset();
        QTRY_COMPARE(deliveries.list.size(), 1);
        QVERIFY(!watch.expired());
        deliveries.list.clear();
        QTRY_VERIFY(watch.expired());
    }

    // A document without a picture gives an empty result rather than a failure.
    void noPictureGivesEmptyResult()
    {
        Scaler scaler(&m_cache);
        Deliveries deliveries(&scaler);
        scaler.requestScaled(ScalerRequest(nullptr, QSize(16, 16), "/none", 1));
        QTRY_COMPARE(deliveries.list.size(), 1);
        QVERIFY(deliveries.list.first().pixmap.isNull());
    }

    // Destroying the scaler while a rescale runs and another waits waits for the run and
    // delivers nothing afterwards.
    void destroyWithRequestsInFlight()
    {
        const auto doc = document("a.png", Fixtures::solidImage(200, 100, Qt::red));
        QVERIFY(doc);
        GatedScale gate;
        int delivered = 0;
        {
            auto scaler = std::make_unique<Scaler>(&m_cache);
            scaler->setScaleFunction(gate.function());
            const GatedScale::OpenOnExit openOnExit{gate};
            connect(scaler.get(), &Scaler::scalingFinished, this, [&delivered] { ++delivered; });
            scaler->requestScaled(ScalerRequest(doc, QSize(10, 5), "/a.png", 1));
            gate.waitForStarts(1);
            scaler->requestScaled(ScalerRequest(doc, QSize(20, 10), "/a.png", 1));
            gate.letGo(2);
            scaler.reset();
        }
        // The run has ended; its result was posted to the scaler and went with it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, 0);
    }
};

LUMENO_TEST(ScalerTest)
#include "scalertest.moc"
