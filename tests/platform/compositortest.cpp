#include "common/fakecompositor.h"
#include "common/testregistry.h"
#include "platform/compositor.h"

#include <QTest>

// A compositor is known by the selection it owns on the program's screen.
class CompositorTest : public QObject
{
    Q_OBJECT

private slots:
    void ownerOfTheScreensSelectionIsTheCompositor()
    {
        QVERIFY2(!compositorRunning(), "a bare X server has no compositor");
        FakeCompositor compositor;
        QVERIFY(compositor.owns());
        QVERIFY(compositorRunning());
        compositor.release();
        // The selection's atom stays once made; an atom without an owner is no compositor.
        QVERIFY(!compositorRunning());
    }
};

LUMENO_TEST_XVFB(CompositorTest)
#include "compositortest.moc"
