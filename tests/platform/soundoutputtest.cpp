/*
 * Tests SoundOutput::missingReason, which gives an empty string when the session has a sound
 * output and a reason when it has none. Each row builds a runtime folder and an snd folder of
 * empty files in a temporary root. These folders are passed as Places together with the PulseAudio
 * server and PipeWire remote values. Any one source is enough for an output to count as found.
 */
#include "platform/soundoutput.h"
#include "common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Whether a session has a sound output, from the places a player would find one: the servers'
// sockets or addresses, and ALSA's playback devices (a capture device plays nothing).
class SoundOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void foundWhereAPlayerWouldFindIt_data()
    {
        QTest::addColumn<QStringList>("runtimeFiles");
        QTest::addColumn<QString>("pulseServer");
        QTest::addColumn<QString>("pipewireRemote");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<bool>("found");
        QTest::newRow("nothing") << QStringList{} << "" << "" << QStringList{} << false;
        QTest::newRow("capture and control only")
            << QStringList{"bus", "pulse/pid"} << "" << "" << QStringList{"pcmC0D0c", "controlC0", "timer"} << false;
        QTest::newRow("PulseAudio socket") << QStringList{"pulse/native"} << "" << "" << QStringList{} << true;
        QTest::newRow("PipeWire socket") << QStringList{"pipewire-0"} << "" << "" << QStringList{} << true;
        // A non-empty server address counts on its own, with no socket present in the runtime
        // folder.
        QTest::newRow("PulseAudio address")
            << QStringList{} << "tcp:host:4713" << "" << QStringList{} << true;
        QTest::newRow("PipeWire name") << QStringList{} << "" << "pipewire-1" << QStringList{} << true;
        QTest::newRow("ALSA playback device")
            << QStringList{} << "" << "" << QStringList{"controlC0", "pcmC0D3p"} << true;
    }
    void foundWhereAPlayerWouldFindIt()
    {
        QFETCH(QStringList, runtimeFiles);
        QFETCH(QString, pulseServer);
        QFETCH(QString, pipewireRemote);
        QFETCH(QStringList, devices);
        QFETCH(bool, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QDir base(root.path());
        // run/pulse is made first so that the pulse/native and pulse/pid files in the rows can be
        // created.
        QVERIFY(base.mkpath(QStringLiteral("run/pulse")) && base.mkpath(QStringLiteral("snd")));
        for (const QString &name : runtimeFiles) {
            QFile file(base.filePath(QStringLiteral("run/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &name : devices) {
            QFile file(base.filePath(QStringLiteral("snd/") + name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const SoundOutput::Places places{base.filePath(QStringLiteral("run")), pulseServer, pipewireRemote,
                                         base.filePath(QStringLiteral("snd"))};
        const QString reason = SoundOutput::missingReason(places);
        QCOMPARE(reason.isEmpty(), found);
        // No runtime folder at all is no output either, and no crash.
        if (!found)
            QVERIFY(!SoundOutput::missingReason({QString(), QString(), QString(), QStringLiteral("/nonexistent")}).isEmpty());
    }
};

LUMENO_TEST(SoundOutputTest)
#include "soundoutputtest.moc"
