#include "app/translations.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "core/kvenv.h"

#include <QCoreApplication>

#include <QFile>
#include <QTest>
#include <QTranslator>

// Which catalogues a language loads, and that every catalogue is there and speaks.
class TranslationsTest : public QObject
{
    Q_OBJECT

    static QList<QLocale::Language> supported()
    {
        return {QLocale::Arabic,  QLocale::Chinese,  QLocale::Danish,    QLocale::Dutch,
                QLocale::English, QLocale::French,   QLocale::German,    QLocale::Greek,
                QLocale::Italian, QLocale::Japanese, QLocale::NorwegianBokmal,
                QLocale::Portuguese, QLocale::Russian, QLocale::Spanish, QLocale::Swedish,
                QLocale::Turkish};
    }

private slots:
    void suffixes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("qt");
        QTest::newRow("Arabic") << int(QLocale::Arabic) << "_ae" << "_ar";
        QTest::newRow("Chinese") << int(QLocale::Chinese) << "_cn" << "_zh_TW";
        QTest::newRow("Danish") << int(QLocale::Danish) << "_da" << "_da";
        QTest::newRow("Dutch") << int(QLocale::Dutch) << "_du" << "_nl";
        QTest::newRow("English") << int(QLocale::English) << "_en" << "_en";
        QTest::newRow("French") << int(QLocale::French) << "_fr" << "_fr";
        QTest::newRow("German") << int(QLocale::German) << "_de" << "_de";
        QTest::newRow("Greek") << int(QLocale::Greek) << "_gr" << "_en";
        QTest::newRow("Italian") << int(QLocale::Italian) << "_it" << "_it";
        QTest::newRow("Japanese") << int(QLocale::Japanese) << "_jp" << "_ja";
        QTest::newRow("Norwegian") << int(QLocale::NorwegianBokmal) << "_no" << "_en";
        QTest::newRow("Portuguese") << int(QLocale::Portuguese) << "_pr" << "_pt_BR";
        QTest::newRow("Russian") << int(QLocale::Russian) << "_ru" << "_ru";
        QTest::newRow("Spanish") << int(QLocale::Spanish) << "_sp" << "_es";
        QTest::newRow("Swedish") << int(QLocale::Swedish) << "_sw" << "_en";
        QTest::newRow("Turkish") << int(QLocale::Turkish) << "_tk" << "_tr";
        QTest::newRow("Korean") << int(QLocale::Korean) << "_en" << "_en";
        QTest::newRow("any language") << int(QLocale::AnyLanguage) << "_en" << "_en";
        QTest::newRow("out of range") << 100000 << "_en" << "_en";
    }
    void suffixes()
    {
        QFETCH(int, language);
        QFETCH(QString, app);
        QFETCH(QString, qt);
        const TranslationSuffixes s = translationSuffixes(QLocale::Language(language));
        QCOMPARE(s.appSuffix, app);
        QCOMPARE(s.qtSuffix, qt);
    }

    void everyCatalogueLoadsAndTranslatesTheMenuIds()
    {
        const char *ids[] = {"IDS_FILE",          "IDS_SAVEAS",        "IDS_EDIT",
                             "IDS_VIEW",          "IDS_MENU_FITIN",    "IDS_MENU_ACTUALSIZE",
                             "IDS_MENU_ZOOMIN",   "IDS_MENU_ZOOMOUT",  "IDS_HELP",
                             "IDS_MENU_ONLINE_HELP", "IDS_MENU_FAQ",   "IDS_MENU_CCS"};
        QSet<QString> fileCaptions;
        for (QLocale::Language language : supported()) {
            QTranslator app;
            QVERIFY2(app.load(appCatalogue(language)), qPrintable(appCatalogue(language)));
            for (const char *id : ids) {
                const QString text = app.translate("MW", id);
                QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("IDS_")),
                         qPrintable(appCatalogue(language) + QLatin1Char(' ') + QLatin1String(id)));
            }
            for (const char *id : {"IDS_AC_CLOSE", "IDS_AC_DONTSHOWAGAIN"})
                QVERIFY(!app.translate("IQGuideDialog", id).isEmpty());
            fileCaptions.insert(app.translate("MW", "IDS_FILE"));
            QTranslator qt;
            QVERIFY2(qt.load(qtCatalogue(language)), qPrintable(qtCatalogue(language)));
        }
        // Each language has its own words ("File" is "File" in Italian too, so not all 16).
        QVERIFY(fileCaptions.size() >= 14);
    }

    void englishCatalogue_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown"); // empty: no translation, the source text stays
        QTest::newRow("File") << "MW" << "IDS_FILE" << "File";
        QTest::newRow("Save As") << "MW" << "IDS_SAVEAS" << "Save As...";
        QTest::newRow("Edit") << "MW" << "IDS_EDIT" << "Edit";
        QTest::newRow("View") << "MW" << "IDS_VIEW" << "View";
        QTest::newRow("Help") << "MW" << "IDS_HELP" << "Help";
        QTest::newRow("Fit In") << "MW" << "IDS_MENU_FITIN" << "Fit In";
        QTest::newRow("FAQ") << "MW" << "IDS_MENU_FAQ" << "Product FAQ";
        QTest::newRow("service") << "MW" << "IDS_MENU_CCS" << "Contact Customer Service";
        QTest::newRow("Exit") << "MW" << "E&xit" << "Quit";
        QTest::newRow("no file") << "MW" << "No file opened" << "No file opened.";
        QTest::newRow("copied") << "Core" << "File Copied" << "File copied.";
        QTest::newRow("path") << "FolderView" << "[path]" << "path";
        // Two menu entries must not end up with one shortcut.
        QTest::newRow("Ctrl+9 stays itself") << "MW" << "Ctrl+9" << "";
    }
    void englishCatalogue()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QTranslator english;
        QVERIFY(english.load(appCatalogue(QLocale::English)));
        QCOMPARE(english.translate(context.toLatin1().constData(), source.toLatin1().constData()),
                 shown);
    }

    void interfaceLanguageFollowsSettingThenSystem()
    {
        QCOMPARE(interfaceLanguage(int(QLocale::German)), QLocale::German);
        QCOMPARE(interfaceLanguage(0), QLocale().language());
    }

    // Installed once per start; the test loads twice over to see both ways of choosing.
    void loadTranslationsInstallsTheInterfaceLanguage()
    {
        ScopedSettings settings;
        const QLocale old;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        loadTranslations();
        const QString englishFile = QCoreApplication::translate("MW", "IDS_FILE");
        const QString englishGuide = KVEnv::instance()->guideUrl();

        settings->setLanguage(int(QLocale::German));
        loadTranslations();
        const QString germanFile = QCoreApplication::translate("MW", "IDS_FILE");
        const QString germanCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString germanGuide = KVEnv::instance()->guideUrl();
        QLocale::setDefault(old);

        QCOMPARE(englishFile, QStringLiteral("File"));
        QCOMPARE(englishGuide, QStringLiteral("https://www.korvane.example/lumeno/guide"));
        QCOMPARE(germanFile, QStringLiteral("Datei"));
        QCOMPARE(germanCancel, QStringLiteral("Abbrechen")); // Qt's own catalogue
        // A chosen language also chooses the help pages.
        QCOMPARE(germanGuide, QStringLiteral("https://de.korvane.example/lumeno/guide"));
    }

    void catalogueFilesAreCompiledIn()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/qm/lumeno_en.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qtbase_pt_BR.qm")));
    }
};

LUMENO_TEST(TranslationsTest)
#include "translationstest.moc"
