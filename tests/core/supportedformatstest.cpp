/*
 * Checks the lists of file formats the settings object reports: the reader's image formats, a
 * fixed video table, and a PDF table, and what is built from them: a file-name pattern, a
 * file-dialog filter and MIME types. Each test reaches the settings through a ScopedSettings
 * object. The expectations are built from QImageReader and QImageWriter at run time, so they
 * follow whatever Qt image plugins are installed.
 */
#include "common/scopedsettings.h"
#include "core/settings.h"
#include "common/testregistry.h"

#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QTest>

class SupportedFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void videoTableIsOrderedByMimeType()
    {
        ScopedSettings s;
        const FormatTable video = s->videoFormats();
        // Suffixes keep table order even where several share one MIME type (mpg and mpeg, flv and
        // f4v), while mimeTypes lists each type once: ten suffixes give eight types.
        QCOMPARE(video.suffixes(), (QList<QByteArray>{"mp4", "mpg", "mpeg", "mov", "webm", "flv", "f4v", "mkv",
                                                      "wmv", "avi"}));
        QCOMPARE(video.mimeTypes(),
                 (QList<QByteArray>{"video/mp4", "video/mpeg", "video/quicktime", "video/webm", "video/x-flv",
                                    "video/x-matroska", "video/x-ms-wmv", "video/x-msvideo"}));
        // Where a MIME type has several suffixes, the expected one is the later in the table in
        // both cases: flv then f4v gives f4v, mpg then mpeg gives mpeg.
        QCOMPARE(video.suffixForMimeType("video/x-flv"), QByteArray("f4v"));
        QCOMPARE(video.suffixForMimeType("video/mpeg"), QByteArray("mpeg"));
        // The suffix that suffixForMimeType passes over is still a member of the table.
        QVERIFY(video.containsSuffix("flv"));

        const FormatTable pdf = s->pdfFormats();
        QCOMPARE(pdf.pairs(), (QList<FormatTable::Pair>{{"application/pdf", "pdf"}}));
    }

    void supportedFormatsOrder()
    {
        ScopedSettings s;
        QList<QByteArray> expected = QImageReader::supportedImageFormats();
        // Order is fixed: reader formats first, then jfif and hif, then the video suffixes in
        // table order, with pdf last.
        expected << "jfif" << "hif" << "mp4" << "mpg" << "mpeg" << "mov" << "webm" << "flv" << "f4v" << "mkv"
                 << "wmv" << "avi" << "pdf";
        QCOMPARE(s->supportedFormats(), expected);
    }

    void regexMatchesFileNames_data()
    {
        // Rows show the pattern needs a dot before the suffix and ends at the suffix: "mpg",
        // "d.mpgx" and "c.mpg.foo" all fail.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("capital MPG") << "A.MPG" << true;
        QTest::newRow("flv") << "b.flv" << true;
        QTest::newRow("further suffix") << "c.mpg.foo" << false;
        QTest::newRow("pdf") << "Report.Pdf" << true;
        QTest::newRow("jpg") << "photo.jpg" << true;
        QTest::newRow("jfif") << "photo.jfif" << true;
        QTest::newRow("no dot") << "mpg" << false;
        QTest::newRow("suffix prefix") << "d.mpgx" << false;
        QTest::newRow("text") << "notes.txt" << false;
    }
    void regexMatchesFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, matches);
        ScopedSettings s;
        // The case-insensitive option is passed here, and the "A.MPG" and "Report.Pdf" rows depend
        // on it.
        const QRegularExpression regex(s->supportedFormatsRegex(), QRegularExpression::CaseInsensitiveOption);
        QVERIFY(regex.isValid());
        QCOMPARE(regex.match(name).hasMatch(), matches);
    }

    // A suffix is matched as written: characters that mean something in a pattern are escaped.
    void regexEscapesSuffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("c++") << "x.c++" << true;
        QTest::newRow("cc is not c++") << "x.cc" << false;
        QTest::newRow("a.b") << "x.a.b" << true;
        QTest::newRow("axb is not a.b") << "x.axb" << false;
        // Were "|" left unescaped, the pattern would accept a bare "b" after the dot.
        QTest::newRow("a|b alternative") << "x.b" << false;
        QTest::newRow("a|b itself") << "x.a|b" << true;
    }
    void regexEscapesSuffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // Each of the three suffixes holds a pattern metacharacter: "+" repeats, "." matches any
        // character, and "|" splits alternatives.
        const QString pattern = Settings::fileNameRegex({"c++", "a.b", "a|b"});
        const QRegularExpression regex(pattern, QRegularExpression::CaseInsensitiveOption);
        QVERIFY(regex.isValid());
        QCOMPARE(regex.match(name).hasMatch(), matches);
    }

    void filterText()
    {
        ScopedSettings s;
        const QString filter = s->supportedFormatsFilter();
        QVERIFY2(filter.startsWith("Supported files (*."), qPrintable(filter));
        // The list ends with a space before the closing bracket, so the last entry reads "*.pdf
        // )".
        QVERIFY2(filter.endsWith("*.pdf )"), qPrintable(filter));
        QVERIFY(filter.contains(" *.mpeg *.mov "));
        // One "*." per reported format, so no format is dropped or repeated in the filter.
        QCOMPARE(filter.count("*."), s->supportedFormats().size());
    }

    void mimeTypes()
    {
        ScopedSettings s;
        const QStringList types = s->supportedMimeTypes();
        QStringList expected;
        for (const QByteArray &type : QImageReader::supportedMimeTypes())
            expected << QString::fromUtf8(type);
        // The reader's MIME types come first, then the video types in table order, then PDF.
        expected << "video/mp4" << "video/mpeg" << "video/quicktime" << "video/webm" << "video/x-flv"
                 << "video/x-matroska" << "video/x-ms-wmv" << "video/x-msvideo" << "application/pdf";
        QCOMPARE(types, expected);
        // video/mpeg serves both mpg and mpeg, yet it appears only once.
        QCOMPARE(types.count("video/mpeg"), 1);
    }

    void writeFormatsHaveNoPdf()
    {
        ScopedSettings s;
        const QList<QByteArray> formats = s->supportedWriteFormats();
        QVERIFY(!formats.contains("pdf"));
        QList<QByteArray> expected = QImageWriter::supportedImageFormats();
        // PDF is read but not written, so it is removed from the writer's list before comparing.
        expected.removeAll("pdf");
        QCOMPARE(formats, expected);
        // The compiled-in AVIF plugin writes still pictures, not sequences.
        QVERIFY(formats.contains("avif"));
        QVERIFY(!formats.contains("avifs"));
    }
};

LUMENO_TEST(SupportedFormatsTest)
#include "supportedformatstest.moc"
