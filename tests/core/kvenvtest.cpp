/*
 * Each test changes the global state it needs: the default QLocale, the working folder or the
 * program's options. It restores that state before its comparisons, because a failing QCOMPARE
 * returns from the slot at once. The special settings-file case runs in a forked child, so that a
 * blocking open cannot stall the whole suite.
 */
#include "common/fixtures.h"
#include "common/forkedchild.h"
#include "common/scopedsettings.h"
#include "common/specialfiles.h"
#include "common/testregistry.h"
#include "core/kvenv.h"

#include <QDate>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The application environment: help addresses per language, the language tables, the
// environment settings file and the small size helpers.
class KVEnvTest : public QObject
{
    Q_OBJECT

private slots:
    // A link language of AnyLanguage leaves setLinkLanguage uncalled, so the system locale picks
    // the base. An explicit choice overrides the system. English and languages without pages, such
    // as Korean, use the main base, and Chinese uses the zh-tw code.
    void helpAddressesFollowTheLinkLanguage_data()
    {
        QTest::addColumn<int>("linkLanguage"); // AnyLanguage: the system locale decides
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("base");
        const QString root = QStringLiteral("https://www.korvane.example/");
        QTest::newRow("unset, Korean system") << int(QLocale::AnyLanguage) << "ko_KR" << root;
        QTest::newRow("unset, English system") << int(QLocale::AnyLanguage) << "en_US" << root;
        QTest::newRow("unset, French system") << int(QLocale::AnyLanguage) << "fr_FR"
                                              << "https://fr.korvane.example/";
        QTest::newRow("German on an English system") << int(QLocale::German) << "en_US"
                                                     << "https://de.korvane.example/";
        QTest::newRow("English is the main site") << int(QLocale::English) << "de_DE" << root;
        QTest::newRow("Chinese") << int(QLocale::Chinese) << "en_US"
                                 << "https://zh-tw.korvane.example/";
        QTest::newRow("a language without pages") << int(QLocale::Korean) << "de_DE" << root;
    }
    void helpAddressesFollowTheLinkLanguage()
    {
        QFETCH(int, linkLanguage);
        QFETCH(QString, systemLocale);
        QFETCH(QString, base);
        const QLocale old;
        QLocale::setDefault(QLocale(systemLocale));
        // The environment is built only after the default locale is changed, so it sees the row's
        // system locale.
        KVEnv env(productId(), productName(), languageCodeMap());
        if (linkLanguage != QLocale::AnyLanguage)
            env.setLinkLanguage(QLocale::Language(linkLanguage));
        const QString guide = env.guideUrl();
        const QString faq = env.faqUrl();
        const QString support = env.supportUrl();
        const QString page = env.productPageUrl();
        // The locale is restored before any QCOMPARE. A failing comparison leaves the slot at once
        // and would keep the changed default for the tests after it.
        QLocale::setDefault(old);
        // Only the base varies with the language; each address adds the same fixed path to it.
        QCOMPARE(guide, base + QStringLiteral("lumeno/guide"));
        QCOMPARE(faq, base + QStringLiteral("faq/lumeno"));
        QCOMPARE(support, base + QStringLiteral("support"));
        QCOMPARE(page, base + QStringLiteral("lumeno"));
    }

    void instanceIsThisProduct()
    {
        KVEnv *env = KVEnv::instance();
        QCOMPARE(KVEnv::instance(), env);
        QCOMPARE(env->productId(), 13);
        QCOMPARE(env->productName(), QStringLiteral("Korvane Lumeno"));
        QCOMPARE(updateChannel(), 1);
    }

    void languageTables()
    {
        // The map comes back by value, so clearing this copy leaves the next call still holding
        // all 16 entries.
        QMap<QLocale::Language, QString> map = languageCodeMap();
        QCOMPARE(map.size(), 16);
        QCOMPARE(map.value(QLocale::Chinese), QStringLiteral("zh-tw"));
        QCOMPARE(map.value(QLocale::NorwegianBokmal), QStringLiteral("no"));
        map.clear();
        QCOMPARE(languageCodeMap().size(), 16); // every call a new map
        // Every listed language has a native name, and only English's is the word English. Korean,
        // outside the table, falls back to that word.
        for (QLocale::Language language : languageCodeMap().keys()) {
            const QString name = languageNativeName(language);
            QVERIFY(!name.isEmpty());
            QCOMPARE(name == QLatin1String("English"), language == QLocale::English);
        }
        QCOMPARE(languageNativeName(QLocale::German), QStringLiteral("Deutsch"));
        QCOMPARE(languageNativeName(QLocale::Greek), QStringLiteral("Ελληνικά"));
        QCOMPARE(languageNativeName(QLocale::Korean), QStringLiteral("English"));
    }

    // The Language menu checks the language the interface speaks: English also where the system's
    // language (C, Korean) or a hand-edited setting has no catalogue.
    void languageInUse_data()
    {
        // The setting is the stored integer. 0, an out-of-range 100000 and a negative value all
        // defer to the system locale: German is kept, while C and Korean give English. A chosen
        // language is used only when it has a catalogue.
        QTest::addColumn<int>("setting");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<int>("inUse");
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("chosen") << int(QLocale::Japanese) << german << int(QLocale::Japanese);
        QTest::newRow("system's") << 0 << german << int(QLocale::German);
        QTest::newRow("C locale") << 0 << QLocale::c() << int(QLocale::English);
        QTest::newRow("Korean system") << 0 << QLocale(QLocale::Korean) << int(QLocale::English);
        QTest::newRow("chosen without catalogue") << int(QLocale::Korean) << german << int(QLocale::English);
        QTest::newRow("no language at all") << 100000 << german << int(QLocale::German);
        QTest::newRow("negative") << -3 << QLocale::c() << int(QLocale::English);
    }
    void languageInUse()
    {
        QFETCH(int, setting);
        QFETCH(QLocale, system);
        QFETCH(int, inUse);
        const QLocale old;
        QLocale::setDefault(system);
        // The leading :: calls the free function rather than this slot of the same name.
        const QLocale::Language language = ::languageInUse(setting);
        QLocale::setDefault(old);
        QCOMPARE(int(language), inUse);
    }

    void copyrightNamesTheCurrentYear()
    {
        // The year comes from the clock at run time, so the check holds in any year.
        const QString text = copyrightText();
        QVERIFY2(text.contains(QString::number(QDate::currentDate().year())), qPrintable(text));
        QVERIFY(text.startsWith(QStringLiteral("Copyright © ")));
    }

    // The environment file is read from the working folder once, on the first call; the update
    // feed's address is not taken from it (any folder the program starts from could set it),
    // only from the program's own options.
    void settingsFileInTheWorkingFolder()
    {
        ScopedSettings settings;
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath(QStringLiteral("Settings.ini")),
                                    "[checkupdate]\nurl=https://feed.korvane.example/u.json\n"
                                    "[opengl]\non=false\n"));
        // The working folder is switched so that the first read finds this Settings.ini, and it is
        // put back before the comparisons.
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Although the file sets a feed address, this returns the built-in default. Only the value
        // set through the options below changes it.
        const QString url = checkUpdateUrl();
        // The same file's [opengl] on=false is honoured and turns OpenGL off.
        const bool gl = openGLEnabled();
        settings->setUpdateFeedUrl(QStringLiteral("https://own.korvane.example/feed.json"));
        const QString own = checkUpdateUrl();
        QDir::setCurrent(old);
        QCOMPARE(url, QStringLiteral("https://korvane.example/update/update.json"));
        QCOMPARE(own, QStringLiteral("https://own.korvane.example/feed.json"));
        QCOMPARE(gl, false);
        // Read, never written.
        QCOMPARE(Fixtures::readFile(dir.filePath(QStringLiteral("Settings.ini"))),
                 QByteArray("[checkupdate]\nurl=https://feed.korvane.example/u.json\n"
                            "[opengl]\non=false\n"));
    }

    // A FIFO or device named Settings.ini in the folder the program starts from is passed over
    // with a warning, without waiting: the defaults apply. In a child, so that waiting fails the
    // test instead of holding it up.
    void specialSettingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("link to a fifo") << QStringLiteral("link");
        QTest::newRow("device") << QStringLiteral("device");
    }
    void specialSettingsFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Settings.ini"));
        QVERIFY(!plantSpecialFile(kind, path, dir.path()).isEmpty());
        // The lambda runs in a forked child. An empty outcome means every CHILD_VERIFY held;
        // otherwise its text is the failure that QVERIFY2 shows.
        const QByteArray outcome = ForkedChild::run(
            [&]() -> QByteArray {
                // The returned QSettings is held by unique_ptr, so it is deleted when the lambda
                // returns. It must exist yet hold no keys, and a lookup falls back to the given
                // default.
                const std::unique_ptr<QSettings> settings(openEnvSettings(path));
                CHILD_VERIFY(settings->allKeys().isEmpty());
                CHILD_VERIFY(settings->value("checkupdate/url", "none").toString() == "none");
                return {};
            },
            20000);
        QVERIFY2(outcome.isEmpty(), outcome.constData());
    }

    void sizeHelpers()
    {
        // scaleSizeToFit scales both sides in place by one factor so that the size just fits the
        // box. 400x200 into 100x100 takes 0.25 to give 100x50, 50x25 doubles to 100x50, and a zero
        // width leaves the size alone.
        int w = 400, h = 200;
        scaleSizeToFit(w, h, 100, 100);
        QCOMPARE(QSize(w, h), QSize(100, 50));
        w = 50, h = 25;
        scaleSizeToFit(w, h, 100, 100); // enlarges as well
        QCOMPARE(QSize(w, h), QSize(100, 50));
        w = 0, h = 25;
        scaleSizeToFit(w, h, 100, 100);
        QCOMPARE(QSize(w, h), QSize(0, 25));

        // scaleSizeToCover returns its factor and scales until both sides reach the box, so
        // 400x200 shrinks by 0.5 to 200x100. 50x20 stays at 1.0 unless enlarging is allowed; then
        // 100/20 = 5 gives 250x100, and a zero width gives 0.0.
        w = 400, h = 200;
        QCOMPARE(scaleSizeToCover(w, h, 100, 100, false), 0.5);
        QCOMPARE(QSize(w, h), QSize(200, 100));
        w = 50, h = 20;
        QCOMPARE(scaleSizeToCover(w, h, 100, 100, false), 1.0);
        QCOMPARE(QSize(w, h), QSize(50, 20));
        QCOMPARE(scaleSizeToCover(w, h, 100, 100, true), 5.0);
        QCOMPARE(QSize(w, h), QSize(250, 100));
        w = 0;
        QCOMPARE(scaleSizeToCover(w, h, 100, 100, true), 0.0);

        // fitSizeInRect returns the factor that fits the size in the rectangle without enlarging
        // it. It writes the fitted size through whichever out pointers are non-null: 200x100 gives
        // 0.5 and width 100, and an empty size gives 1.0.
        double fw = 0, fh = 0;
        QCOMPARE(fitSizeInRect(QSize(50, 50), QRect(0, 0, 100, 100), &fw, &fh), 1.0);
        QCOMPARE(fw, 50.0);
        QCOMPARE(fh, 50.0);
        QCOMPARE(fitSizeInRect(QSize(200, 100), QRect(0, 0, 100, 100), &fw, nullptr), 0.5);
        QCOMPARE(fw, 100.0);
        QCOMPARE(fitSizeInRect(QSize(0, 0), QRect(0, 0, 100, 100), nullptr, nullptr), 1.0);
    }
};

LUMENO_TEST(KVEnvTest)
#include "kvenvtest.moc"
