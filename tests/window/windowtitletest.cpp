#include "window/windowtitle.h"
#include "common/testregistry.h"

#include <QTest>

Q_DECLARE_METATYPE(CurrentInfo)
Q_DECLARE_METATYPE(TitleOptions)

namespace {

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

        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);

        QTest::newRow("plain") << photo() << options() << english
                               << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MB" << "[ 3/10 ]" << "photo.jpg"
                               << "4000 x 3000  2.1 MB";
        {
            CurrentInfo info = photo();
            info.slideshow = true;
            info.edited = true;
            TitleOptions opts = options();
            opts.lockZoom = true;
            QTest::newRow("edited, slideshow, zoom lock")
                << info << opts << english
                << "* [ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MB - [slideshow] [zoom lock]" << "[ 3/10 ]"
                << "photo.jpg  *" << "4000 x 3000  2.1 MB";
        }
        {
            CurrentInfo info = photo();
            info.shuffle = true;
            TitleOptions opts = options();
            opts.lockView = true;
            opts.lockZoom = true;
            QTest::newRow("every mode") << info << opts << english
                                        << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MB - [shuffle] [zoom lock] [view lock]"
                                        << "[ 3/10 ]" << "photo.jpg" << "4000 x 3000  2.1 MB";
            opts.infoBarWindowed = true;
            QTest::newRow("modes in a bar") << info << opts << english
                                            << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2.1 MB" << "[ 3/10 ]"
                                            << "photo.jpg" << "4000 x 3000  2.1 MB";
        }
        QTest::newRow("German locale") << photo() << options() << german
                                       << "[ 3/10 ]  photo.jpg  -  4000 x 3000  -  2,1 MB" << "[ 3/10 ]"
                                       << "photo.jpg" << "4000 x 3000  2,1 MB";
        {
            CurrentInfo info = photo();
            info.fileCount = 0;
            QTest::newRow("no files counted") << info << options() << english
                                              << "  photo.jpg  -  4000 x 3000  -  2.1 MB" << "" << "photo.jpg"
                                              << "4000 x 3000  2.1 MB";
        }
        {
            CurrentInfo info = photo();
            info.fileSize = 0;
            QTest::newRow("size 0") << info << options() << english << "[ 3/10 ]  photo.jpg  -  4000 x 3000"
                                    << "[ 3/10 ]" << "photo.jpg" << "4000 x 3000  ";
        }
        {
            CurrentInfo info = photo();
            info.imageSize = QSize(-1, -1);
            info.fileSize = -1;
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
            QTest::newRow("short title") << info << opts << english << "photo.jpg - [slideshow]" << "[ 3/10 ]"
                                         << "photo.jpg" << "4000 x 3000  2.1 MB";
        }
        {
            TitleOptions opts = options();
            opts.folderPage = true;
            QTest::newRow("folder page with a file remembered")
                << photo() << opts << english << "Korvane Lumeno" << "" << "No file opened" << "";
        }
        QTest::newRow("no file") << CurrentInfo() << options() << english << "Korvane Lumeno" << ""
                                 << "No file opened" << "";
        {
            CurrentInfo info = photo();
            info.fileSize = 512;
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
        const TitleTexts texts = WindowTitle::compose(info, opts, locale);
        QCOMPARE(texts.title, title);
        QCOMPARE(texts.position, position);
        QCOMPARE(texts.name, name);
        QCOMPARE(texts.info, line);
    }
};

LUMENO_TEST(WindowTitleTest)
#include "windowtitletest.moc"
