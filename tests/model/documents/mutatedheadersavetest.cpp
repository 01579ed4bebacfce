#include "common/fixtures.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "model/documents/imagecreator.h"
#include "model/documents/imagestatic.h"
#include "model/media/imagetransforms.h"
#include "model/media/jpegcoding.h"
#include "model/media/jpeg/jpegsegments.h"
#include "model/media/jpeg/jpegwarnings.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <jpeglib.h>

namespace {

using Step = EditGeometry::Step;

// Where the first scan's header starts, in a file made by an encoder (no bytes between its
// segments): the bytes before it are the headers a mutant changes.
qsizetype firstScanAt(const QByteArray &jpeg)
{
    const std::optional<std::vector<JpegSegments::Segment>> segments = JpegSegments::list(jpeg);
    if (!segments || segments->empty())
        return -1;
    const qsizetype end = segments->back().offset + segments->back().size;
    return jpeg.mid(end, 2) == QByteArray("\xff\xda", 2) ? end : -1;
}

// Values that mean something in a header: none, one, table ids and sampling factors, the high
// byte of 8192 and its multiples, all bits.
constexpr quint8 kTelling[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x10, 0x11, 0x12, 0x14, 0x21,
                               0x22, 0x20, 0x40, 0x41, 0x44, 0x80, 0xc0, 0xfe, 0xff};

// The mutant number index of base: one to four bytes of its headers changed, to a telling value
// as often as to any other; the same for the same seed and index.
QByteArray mutantOf(const QByteArray &base, quint32 seed, int index)
{
    QRandomGenerator random(seed * 7919u + quint32(index));
    QByteArray mutant = base;
    const qsizetype headers = firstScanAt(base);
    const int changes = 1 + int(random.bounded(4));
    for (int i = 0; i < changes; ++i) {
        const qsizetype at = 2 + qsizetype(random.bounded(quint32(headers - 2)));
        const quint8 value = random.bounded(2) != 0 ? quint8(random.bounded(256))
                                                    : kTelling[random.bounded(quint32(sizeof kTelling))];
        mutant[at] = char(value);
    }
    return mutant;
}

// A quantisation table of the file holds a value libjpeg's encoder cannot divide by.
bool holdsUnencodableTable(const QByteArray &jpeg)
{
    const std::optional<JpegCoding::Header> header = JpegCoding::headerOf(jpeg);
    if (!header)
        return false;
    for (const std::array<int, 64> &table : header->tables) {
        for (const int value : table) {
            if (value == 0 || value > 8191)
                return true;
        }
    }
    return false;
}

} // namespace

// JPEG files with hostile headers through the real save path: each mutant, a small base file of
// one of several layouts with some of the bytes before its first scan changed, is opened as a
// document, turned or mirrored and saved over itself. The program never crashes (the test build
// has address and undefined-behaviour checks), a save that fails leaves the file as it was,
// byte for byte, and a saved file reads back whole at the edited size with the components and
// colours of the file it came from.
//
// The suite runs 500 mutants; LUMENO_SAVE_MUTANTS sets how many, LUMENO_SAVE_MUTANTS_SEED which
// (the same seed, the same mutants), and LUMENO_SAVE_MUTANTS_LOG, when set, lets every save say
// what it met. Where the program dies, the mutant is left in the test's folder, which the test
// names at its start, as mutant.jpg.
class MutatedHeaderSaveTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSettings> m_settings;
    QList<QPair<QString, QByteArray>> m_bases;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    bool makeBase(const QString &name, QSize size, const QStringList &options)
    {
        const QString picture = path(QStringLiteral("picture.ppm"));
        const bool grey = options.contains(QStringLiteral("-grayscale"));
        if (!Fixtures::noisyImage(size.width(), size.height(), grey).convertToFormat(QImage::Format_RGB32).save(picture, "PPM"))
            return false;
        const QString jpeg = path(name + QStringLiteral(".jpg"));
        const bool made = options == QStringList{QStringLiteral("cmyk")}
                              ? Fixtures::runTool("convert", {picture, "-colorspace", "CMYK", "-quality", "90", jpeg})
                              : Fixtures::runTool("cjpeg", QStringList{"-quality", "90"} + options
                                                               + QStringList{"-outfile", jpeg, picture});
        const QByteArray bytes = Fixtures::readFile(jpeg);
        if (!made || firstScanAt(bytes) < 0)
            return false;
        m_bases.append({name, bytes});
        return true;
    }

private slots:
    void initTestCase()
    {
        for (const char *tool : {"cjpeg", "convert"})
            REQUIRE_TOOL(QString::fromLatin1(tool));
        m_settings = std::make_unique<ScopedSettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Off the blocks: encoded again; of whole blocks: turned on them.
        QVERIFY(makeBase("420", QSize(101, 75), {"-sample", "2x2"}));
        QVERIFY(makeBase("422-progressive", QSize(77, 43), {"-sample", "2x1", "-progressive"}));
        QVERIFY(makeBase("grey", QSize(64, 48), {"-grayscale"}));
        QVERIFY(makeBase("444-arithmetic", QSize(45, 33), {"-sample", "1x1", "-arithmetic"}));
        QVERIFY(makeBase("cmyk", QSize(53, 37), {"cmyk"}));
        QVERIFY(makeBase("420-restarts", QSize(96, 48), {"-sample", "2x2", "-restart", "1B"}));
        QVERIFY(makeBase("quant16", QSize(40, 30), {"-sample", "2x2", "-quality", "3"}));
        qInfo("Mutants are written in %s", qUtf8Printable(m_dir->path()));
    }

    void cleanupTestCase()
    {
        m_dir.reset();
        m_settings.reset();
    }

    void mutatedHeadersSave()
    {
        const int count = qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS")
                              ? qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS") : 500;
        const auto seed = quint32(qEnvironmentVariableIntValue("LUMENO_SAVE_MUTANTS_SEED"));
        // Thousands of saves each say what they met; the counts below say enough, unless the
        // words are asked for.
        if (!qEnvironmentVariableIsSet("LUMENO_SAVE_MUTANTS_LOG"))
            QLoggingCategory::setFilterRules(QStringLiteral("lumeno.*=false\nqt.gui.imageio*=false"));
        const auto restoreLogs = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
        const QString file = path(QStringLiteral("mutant.jpg"));
        int unread = 0;
        int saved = 0;
        int refused = 0;
        int unencodable = 0;
        for (int index = 0; index < count; ++index) {
            const auto &[name, base] = m_bases[index % m_bases.size()];
            const QByteArray mutant = mutantOf(base, seed, index);
            const QString which = QStringLiteral("mutant %1 of %2 (seed %3)").arg(index).arg(name).arg(seed);
            QVERIFY2(Fixtures::writeFile(file, mutant), qPrintable(which));
            auto document = std::dynamic_pointer_cast<ImageStatic>(ImageCreator::createImage(file));
            const std::shared_ptr<const QImage> shown = document ? document->currentImage() : nullptr;
            if (!shown || shown->isNull() || document->isDamaged()) {
                ++unread;
                continue;
            }
            const int kind = index / m_bases.size() % 3;
            QImage *moved = kind == 0   ? ImageTransforms::rotateImage(shown, 90)
                            : kind == 1 ? ImageTransforms::rotateImage(shown, -90)
                                        : ImageTransforms::flipHorizontal(shown);
            const Step step{kind == 0 ? Step::Kind::RotateRight
                                      : kind == 1 ? Step::Kind::RotateLeft : Step::Kind::FlipHorizontal,
                            {}};
            const QSize size = moved->size();
            QVERIFY2(document->setEditedImage(std::unique_ptr<QImage>(moved), step), qPrintable(which));
            if (!document->save()) {
                ++refused;
                QVERIFY2(Fixtures::readFile(file) == mutant, qPrintable(which + QStringLiteral(": a failed save changed the file")));
                continue;
            }
            ++saved;
            unencodable += holdsUnencodableTable(mutant) ? 1 : 0;
            const QByteArray written = Fixtures::readFile(file);
            QImage back;
            bool damaged = false;
            {
                QBuffer buffer;
                buffer.setData(written);
                buffer.open(QIODevice::ReadOnly);
                const JpegWarnings watch(buffer);
                QImageReader reader(&buffer, "jpeg");
                reader.setAutoTransform(false);
                back = reader.read();
                damaged = watch.damaged() || watch.nothingDecoded();
            }
            QVERIFY2(!back.isNull() && !damaged, qPrintable(which + QStringLiteral(": the saved file does not read whole")));
            QVERIFY2(back.size() == size, qPrintable(which + QStringLiteral(": the saved picture is not the edited one")));
            const std::optional<JpegCoding::Header> from = JpegCoding::headerOf(mutant);
            const std::optional<JpegCoding::Header> to = JpegCoding::headerOf(written);
            QVERIFY2(to, qPrintable(which));
            if (from) {
                QVERIFY2(to->components == from->components && to->colours == from->colours,
                         qPrintable(which + QStringLiteral(": the saved file has other components or colours")));
            }
        }
        qInfo("%d mutants: %d not read as a whole picture, %d saved (%d of them with a table the encoder cannot take), "
              "%d saves refused",
              count, unread, saved, unencodable, refused);
    }
};

LUMENO_TEST(MutatedHeaderSaveTest)

#include "mutatedheadersavetest.moc"
