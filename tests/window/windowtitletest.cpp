/*
 * Checks WindowTitle::compose, which turns a CurrentInfo, TitleOptions and a QLocale into a
 * TitleTexts holding a window title, a position, a file name and an information line. compose_data
 * builds one row per case from the photo() fixture and options(), changing one or a few fields in
 * each row. compose compares every text of the result with its row, passing title and info through
 * plain() first. A separate test uses drawnLeftOf to check that, in Arabic, width, height, size
 * and unit still appear in that order.
 */
#include "window/windowtitle.h"
#include "common/testregistry.h"
#include "common/textorder.h"

#include <QTest>

// Registering these types lets QTest::addColumn and QFETCH store them in table rows.
Q_DECLARE_METATYPE(CurrentInfo)
Q_DECLARE_METATYPE(TitleOptions)

namespace {

// Index 2 of 10 shows as "3/10", one higher than the index; 2202009 bytes divided by 1048576 gives
// 2.1, so the base rows expect "2.1 MiB".
CurrentInfo photo()
{
    CurrentInfo info;
    info.fileIndex = 2;
    info.fileCount = 10;
    info.fileName = QStringLiteral("photo.jpg");
    info.filePath = QStringLiteral("/pictures/photo.jpg");
    info.imageSize = QSize(4000, 3000);
    info.fileSize = 2202009;
    return info;
}

// The text without the marks that set its numbers apart from the text around them.
QString plain(QString text)
{
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// The application name is the title whenever no file is shown, as the folder page and no file rows
// expect.
TitleOptions options()
{
    TitleOptions result;
    result.applicationName = QStringLiteral("Korvane Lumeno");
    return result;
}

} // namespace

class WindowTitleTest : public QObject
{
    Q_OBJECT

private slots:
    void compose_data()
    {
        QTest::addColumn<CurrentInfo>("info");
        QTest::addColumn<TitleOptions>("opts");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");

        // The locale sets the decimal separator, so the same 2202009 bytes read "2.1" in English
        // and "2,1" in German.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);

        // The title joins position, name, dimensions and size with double spaces and " - ", while
        // the information line keeps only dimensions and size.
        QTest::newRow("plain") << photo() << options() << english
                               << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MiB" << "[ 3/10 ]" << "photo.jpg"
                               << "4000 x 3000  2.1 MiB";
        {
            CurrentInfo info = photo();
            info.slideshow = true;
            info.edited = true;
            TitleOptions opts = options();
            opts.lockZoom = true;
            // Edited marks the title with a leading "* " and the name with a trailing "  *"; mode
            // tags follow a " - " at the end of the title.
            QTest::newRow("edited, slideshow, zoom lock")
                << info << opts << english
                << "* [ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MiB - [slideshow] [zoom lock]" << "[ 3/10 ]"
                << "photo.jpg  *" << "4000 x 3000  2.1 MiB";
        }
        {
            CurrentInfo info = photo();
            info.shuffle = true;
            TitleOptions opts = options();
            opts.lockView = true;
            opts.lockZoom = true;
            // The expected tag order is shuffle, zoom lock, view lock.
            QTest::newRow("every mode") << info << opts << english
                                        << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MiB - [shuffle] [zoom lock] [view lock]"
                                        << "[ 3/10 ]" << "photo.jpg" << "4000 x 3000  2.1 MiB";
            // With infoBarWindowed set, the mode tags leave the title entirely, and the other
            // texts stay as in the row above.
            opts.infoBarWindowed = true;
            QTest::newRow("modes in a bar") << info << opts << english
                                            << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MiB" << "[ 3/10 ]"
                                            << "photo.jpg" << "4000 x 3000  2.1 MiB";
        }
        QTest::newRow("Arabic locale") << photo() << options() << QLocale(QLocale::Arabic)
                                       << QStringLiteral("[ ٣/١٠ ]  photo.jpg  -  ٤٠٠٠ x ٣٠٠٠  -  ٢٫١ MiB")
                                       << QStringLiteral("[ ٣/١٠ ]") << "photo.jpg" << QStringLiteral("٤٠٠٠ x ٣٠٠٠  ٢٫١ MiB");
        QTest::newRow("German locale") << photo() << options() << german
                                       << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2,1 MiB" << "[ 3/10 ]"
                                       << "photo.jpg" << "4000 x 3000  2,1 MiB";
        {
            CurrentInfo info = photo();
            info.fileCount = 0;
            // A zero count empties the position, but the two spaces that would follow it still
            // start the title.
            QTest::newRow("no files counted") << info << options() << english
                                              << "  photo.jpg  -  4000 x 3000  -  2.1 MiB" << "" << "photo.jpg"
                                              << "4000 x 3000  2.1 MiB";
        }
        {
            CurrentInfo info = photo();
            info.fileSize = 0;
            // A zero file size drops the size from the title, while the information line keeps its
            // two separating spaces.
            QTest::newRow("size 0") << info << options() << english << "[ 3/10 ]  photo.jpg  -  4000 x 3000"
                                    << "[ 3/10 ]" << "photo.jpg" << "4000 x 3000  ";
        }
        {
            CurrentInfo info = photo();
            info.imageSize = QSize(-1, -1);
            info.fileSize = -1;
            // Negative dimensions and size drop both parts, leaving only the two spaces in the
            // information line; the row below shows that an empty 0 x 0 size gives the same
            // result.
            QTest::newRow("size unknown") << info << options() << english << "[ 3/10 ]  photo.jpg" << "[ 3/10 ]"
                                          << "photo.jpg" << "  ";
            info.imageSize = QSize(0, 0);
            QTest::newRow("size empty") << info << options() << english << "[ 3/10 ]  photo.jpg" << "[ 3/10 ]"
                                        << "photo.jpg" << "  ";
        }
        {
            TitleOptions opts = options();
            opts.extendedInfo = false;
            CurrentInfo info = photo();
            info.slideshow = true;
            // extendedInfo false shortens only the title, to the name and the tags; position, name
            // and info are still filled in.
            QTest::newRow("short title") << info << opts << english << "photo.jpg - [slideshow]" << "[ 3/10 ]"
                                         << "photo.jpg" << "4000 x 3000  2.1 MiB";
        }
        {
            TitleOptions opts = options();
            opts.folderPage = true;
            // The folder page takes priority over a remembered file: the title falls back to the
            // application name and every other text is empty or "No file opened".
            QTest::newRow("folder page with a file remembered")
                << photo() << opts << english << "Korvane Lumeno" << "" << "No file opened" << "";
        }
        QTest::newRow("no file") << CurrentInfo() << options() << english << "Korvane Lumeno" << ""
                                 << "No file opened" << "";
        {
            CurrentInfo info = photo();
            info.fileSize = 512;
            // 512 bytes is written as a plain byte count rather than in MiB.
            QTest::newRow("bytes") << info << options() << english
                                   << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  512 bytes" << "[ 3/10 ]"
                                   << "photo.jpg" << "4000 x 3000  512 bytes";
        }
    }
    void compose()
    {
        QFETCH(CurrentInfo, info);
        QFETCH(TitleOptions, opts);
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(QString, position);
        QFETCH(QString, name);
        QFETCH(QString, line);
        // Position and name are compared unchanged below, because the rows expect them without the
        // marks that plain removes.
        const TitleTexts texts = WindowTitle::compose(info, opts, locale);
        QCOMPARE(plain(texts.title), title);
        QCOMPARE(texts.position, position);
        QCOMPARE(texts.name, name);
        QCOMPARE(plain(texts.info), line);
    }

    // In Arabic digits the numbers of the title and the information line (both left to right)
    // still read width, height, size, unit: not "4000 x 2.1 - 3000 MiB".
    void arabicNumbersKeepTheirOrder()
    {
        const TitleTexts texts = WindowTitle::compose(photo(), options(), QLocale(QLocale::Arabic));
        const QStringList order{QStringLiteral("٤٠٠٠"), QStringLiteral("٣٠٠٠"), QStringLiteral("٢٫١"),
                                QStringLiteral("MiB")};
        // Both texts are checked because each carries the same four values.
        for (const QString &text : {texts.title, texts.info}) {
            // Checking each neighbouring pair, three per text, fixes the order of all four items.
            for (int i = 0; i + 1 < order.size(); ++i)
                QVERIFY2(drawnLeftOf(text, order.at(i), order.at(i + 1), Qt::LeftToRight),
                         qPrintable(order.at(i) + " before " + order.at(i + 1) + " in " + text));
        }
    }
};

LUMENO_TEST(WindowTitleTest)
#include "windowtitletest.moc"
