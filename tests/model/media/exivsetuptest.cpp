#include "common/testregistry.h"
#include "model/media/metadata/exivsetup.h"

#include <QTest>

#include <exiv2/exiv2.hpp>

#include <atomic>
#include <thread>

namespace {

// Exiv2 keeps the lock it was given for the XMP toolkit in private members; an explicit
// instantiation may name them.
Exiv2::XmpParser::XmpLockFct *lockFunctionSlot();
void **lockDataSlot();

template <Exiv2::XmpParser::XmpLockFct *Function, void **Data>
struct XmpLockSlots {
    friend Exiv2::XmpParser::XmpLockFct *lockFunctionSlot() { return Function; }
    friend void **lockDataSlot() { return Data; }
};
template struct XmpLockSlots<&Exiv2::XmpParser::xmpLockFct_, &Exiv2::XmpParser::pLockData_>;

} // namespace

// Exiv2 is set up for use from several threads at once.
class ExivSetupTest : public QObject
{
    Q_OBJECT

private slots:
    // The XMP toolkit gets a lock, and XMP written on another thread (which hands the
    // program's own namespaces to the toolkit) waits for whoever holds it.
    void xmpToolkitIsLocked()
    {
        setUpExiv2();
        const Exiv2::XmpParser::XmpLockFct lock = *lockFunctionSlot();
        void *const data = *lockDataSlot();
        QVERIFY(lock != nullptr);
        QVERIFY(data != nullptr);
        Exiv2::XmpProperties::registerNs("http://example.org/korvane-test/", "korvanetest");

        lock(data, true);
        std::atomic<bool> started {false};
        std::atomic<bool> written {false};
        std::string packet;
        std::thread worker([&] {
            started = true;
            Exiv2::XmpData xmp;
            xmp["Xmp.korvanetest.Caption"] = "A harbour at dawn";
            if (Exiv2::XmpParser::encode(packet, xmp) == 0)
                written = true;
        });
        QTRY_VERIFY(started);
        // Time for XMP written without the lock to be done; written with it, it never is.
        for (int i = 0; i < 1000 && !written; ++i)
            std::this_thread::yield();
        const bool writtenWhileHeld = written;
        lock(data, false);
        worker.join();
        QVERIFY(!writtenWhileHeld);
        QVERIFY(written);
        QVERIFY(packet.find("A harbour at dawn") != std::string::npos);
        Exiv2::XmpProperties::unregisterNs("http://example.org/korvane-test/");
    }
};

LUMENO_TEST(ExivSetupTest)
#include "exivsetuptest.moc"
