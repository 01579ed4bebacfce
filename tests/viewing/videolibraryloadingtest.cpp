#include "common/testregistry.h"
#include "video/mpvlibrary.h"
#include "viewing/viewerwidget.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

// Whether libmpv is mapped into this process.
bool videoLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/libmpv.so");
}

// Taken before main(), when only the libraries the program links are there.
const bool mappedAtStart = videoLibraryMapped();

} // namespace

// The video library and its many dependencies are loaded by the first video, not at start: a
// document view that shows pictures never loads them.
class VideoLibraryLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Linked, the library would be there from the start, before any test ran.
        QVERIFY2(!mappedAtStart, "libmpv is loaded with the program, not on first use");
        if (videoLibraryMapped())
            QSKIP("another test in this process has loaded libmpv already");
    }

    void picturesLeaveTheVideoLibraryUnloaded()
    {
        ViewerWidget viewer;
        viewer.resize(800, 600);
        viewer.show();
        QPixmap picture(320, 200);
        picture.fill(Qt::darkCyan);
        viewer.showImage(std::make_unique<QPixmap>(picture));
        QCoreApplication::sendPostedEvents();
        viewer.closeImage();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!videoLibraryMapped());
    }

    void firstPlayerLoadsTheLibrary()
    {
        const MpvLibrary *library = MpvLibrary::load();
        QVERIFY(library);
        QVERIFY(videoLibraryMapped());
        QCOMPARE(MpvLibrary::load(), library);
        mpv_handle *handle = library->mpv_create();
        QVERIFY(handle);
        library->mpv_terminate_destroy(handle);
    }
};

LUMENO_TEST(VideoLibraryLoadingTest)
#include "videolibraryloadingtest.moc"
