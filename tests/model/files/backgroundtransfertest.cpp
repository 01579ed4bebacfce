#include "model/files/backgroundtransfer.h"
#include "model/files/fileactions.h"
#include "common/fixtures.h"
#include "common/heldfilestep.h"
#include "common/testregistry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

using Answer = TreeTransfer::Answer;
using Operation = TreeTransfer::Operation;

QByteArray contentOf(int i)
{
    return QByteArray(256 * 1024 + i, char('a' + i));
}

} // namespace

// A copy or move running beside the event loop: the loop goes on while files are copied, the
// questions come on the thread that started the transfer, progress and the report reach it, and
// a cancel or the end of the owner leaves every file complete or absent.
class BackgroundTransferTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_round = 0;
    QString m_source;
    QString m_dest;

    // A fresh folder "tree" holding f0.bin ... f<count-1>.bin, and an empty destination.
    void makeTree(int count)
    {
        const QString round = m_dir.filePath(QString::number(++m_round));
        m_source = round + QStringLiteral("/tree");
        m_dest = round + QStringLiteral("/dest");
        QVERIFY(QDir().mkpath(m_source) && QDir().mkpath(m_dest));
        for (int i = 0; i < count; ++i)
            QVERIFY(Fixtures::writeFile(m_source + QStringLiteral("/f%1.bin").arg(i), contentOf(i)));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // start() comes back at once; the transfer's file steps run on another thread, and timers
    // of this thread fire while one of them is held. Progress names the file in hand with what
    // arrived before it, and one transfer runs at a time.
    void eventLoopRunsDuringTheTransfer()
    {
        makeTree(3);
        HeldFileStep gate(QStringLiteral("f1.bin"));
        BackgroundTransfer transfer;
        QSignalSpy finished(&transfer, &BackgroundTransfer::finished);
        QVERIFY(transfer.start(Operation::Copy, {m_source}, m_dest));
        QVERIFY(transfer.isRunning());
        QVERIFY(!transfer.start(Operation::Copy, {m_source}, m_dest));

        QTRY_VERIFY(gate.reached());
        QVERIFY(gate.stepThread() != QThread::currentThread());
        QTRY_COMPARE(transfer.progress().path, m_source + QStringLiteral("/f1.bin"));
        QCOMPARE(transfer.progress().handled, 2); // the folder and f0
        QCOMPARE(transfer.progress().bytes, qint64(contentOf(0).size()));

        // Only this thread's timer lets the transfer go on.
        int ticks = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (++ticks == 3)
                gate.release();
        });
        timer.start();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(ticks >= 3);
        QVERIFY(!transfer.isRunning());
        const auto report = finished.first().first().value<TransferReport>();
        QVERIFY2(report.complete(), qPrintable(report.refusal));
        QCOMPARE(report.files, 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(Fixtures::readFile(m_dest + QStringLiteral("/tree/f%1.bin").arg(i)), contentOf(i));
        // Done with one, it takes the next.
        QVERIFY(transfer.start(Operation::Copy, {m_source + QStringLiteral("/f0.bin")}, m_dest));
        QTRY_COMPARE(finished.count(), 2);
    }

    // Every replace question is asked on the thread that started the transfer, in order, and
    // its answer is what the transfer does.
    void questionsComeOnTheStartingThread()
    {
        makeTree(3);
        for (const char *name : {"f0.bin", "f2.bin"})
            QVERIFY(Fixtures::writeFile(m_dest + QLatin1Char('/') + QLatin1String(name), "kept"));
        BackgroundTransfer transfer;
        QStringList asked;
        bool otherThread = false;
        transfer.setAsker([&](const TreeTransfer::ReplaceQuestion &question) {
            otherThread = otherThread || QThread::currentThread() != QCoreApplication::instance()->thread();
            asked << QFileInfo(question.destination).fileName();
            return asked.size() == 1 ? Answer::Yes : Answer::No;
        });
        QSignalSpy finished(&transfer, &BackgroundTransfer::finished);
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << m_source + QStringLiteral("/f%1.bin").arg(i);
        QVERIFY(transfer.start(Operation::Move, paths, m_dest));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!otherThread);
        QCOMPARE(asked, (QStringList{"f0.bin", "f2.bin"}));
        const auto report = finished.first().first().value<TransferReport>();
        QCOMPARE(report.files, 2);
        QCOMPARE(report.replaced, 1);
        QCOMPARE(Fixtures::readFile(m_dest + QStringLiteral("/f0.bin")), contentOf(0));
        QCOMPARE(Fixtures::readFile(m_dest + QStringLiteral("/f2.bin")), QByteArray("kept"));
        QCOMPARE(Fixtures::readFile(m_source + QStringLiteral("/f2.bin")), contentOf(2));
        QVERIFY(!QFileInfo::exists(m_source + QStringLiteral("/f0.bin")));
    }

    // Cancel while a file is being copied: the file in hand is completed, nothing after it is
    // started, and every file is complete at one place (a move) or complete or absent at the
    // destination (a copy).
    void cancelLeavesFilesCompleteOrAbsent_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("copy") << Operation::Copy;
        QTest::newRow("move") << Operation::Move;
    }
    void cancelLeavesFilesCompleteOrAbsent()
    {
        QFETCH(Operation, operation);
        constexpr int count = 6;
        makeTree(count);
        // Merged into, a moved folder goes entry by entry rather than in one rename.
        QVERIFY(QDir().mkpath(m_dest + QStringLiteral("/tree")));
        HeldFileStep gate(QStringLiteral("f2.bin"));
        BackgroundTransfer transfer;
        QSignalSpy finished(&transfer, &BackgroundTransfer::finished);
        QVERIFY(transfer.start(operation, {m_source}, m_dest));
        QTRY_VERIFY(gate.reached());
        transfer.cancel();
        gate.release();
        QTRY_COMPARE(finished.count(), 1);
        const auto report = finished.first().first().value<TransferReport>();
        QVERIFY(report.cancelled);
        QVERIFY(report.issues.isEmpty());
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("f%1.bin").arg(i);
            const QString copy = m_dest + QStringLiteral("/tree/") + name;
            const QString source = m_source + QLatin1Char('/') + name;
            QCOMPARE(QFileInfo::exists(copy), i <= 2);
            if (QFileInfo::exists(copy))
                QCOMPARE(Fixtures::readFile(copy), contentOf(i));
            QCOMPARE(QFileInfo::exists(source), operation == Operation::Copy || i > 2);
            if (QFileInfo::exists(source))
                QCOMPARE(Fixtures::readFile(source), contentOf(i));
        }
        QCOMPARE(QDir(m_dest + QStringLiteral("/tree")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
    }

    // The owner goes while the transfer waits for an answer that will never come (its question
    // not even asked yet): the transfer stops as cancelled, without a hang, and the file it
    // asked about stays as it was.
    void ownerGoesWhileAQuestionWaits()
    {
        makeTree(2);
        QVERIFY(Fixtures::writeFile(m_dest + QStringLiteral("/f0.bin"), "kept"));
        int asked = 0;
        auto transfer = std::make_unique<BackgroundTransfer>();
        transfer->setAsker([&](const TreeTransfer::ReplaceQuestion &) {
            ++asked;
            return Answer::Yes;
        });
        QVERIFY(transfer->start(Operation::Move,
                                {m_source + QStringLiteral("/f0.bin"), m_source + QStringLiteral("/f1.bin")}, m_dest));
        // No event is handled here, so the question stays unasked.
        QDeadlineTimer deadline(Deadlines::kCondition);
        while (!transfer->isWaitingForAnswer() && !deadline.hasExpired())
            QThread::msleep(1);
        QVERIFY(transfer->isWaitingForAnswer());
        transfer.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(asked, 0);
        QCOMPARE(Fixtures::readFile(m_dest + QStringLiteral("/f0.bin")), QByteArray("kept"));
        QCOMPARE(Fixtures::readFile(m_source + QStringLiteral("/f0.bin")), contentOf(0));
        QCOMPARE(Fixtures::readFile(m_source + QStringLiteral("/f1.bin")), contentOf(1));
        QVERIFY(!QFileInfo::exists(m_dest + QStringLiteral("/f1.bin")));
    }
};

LUMENO_TEST(BackgroundTransferTest)
#include "backgroundtransfertest.moc"
