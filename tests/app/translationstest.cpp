/*
 * Tests how the program picks, loads and checks its translation catalogues: the file suffixes per
 * language, the interface language and locale, the layout direction, and the shown texts of real
 * windows and menus in several languages. It also checks that every catalogue source (.ts) is
 * complete, keeps its placeholders and matches what lupdate finds in the code. Helpers in the
 * anonymous namespace read .ts files with QXmlStreamReader into SourceEntry lists, pick out
 * placeholders and accelerator letters, install a catalogue for a scope, gather the texts a window
 * shows, and answer a message box by polling. Tests that install translations globally restore
 * English or the old default locale before their comparisons, since a failing QCOMPARE returns at
 * once.
 */
#include "app/translations.h"
#include "browsing/folderview.h"
#include "common/scopedsettings.h"
#include "common/testregistry.h"
#include "core/kvenv.h"
#include "core/settings.h"
#include "model/files/fileactions.h"
#include "shownmessages.h"
#include "viewing/contextmenu.h"
#include "viewing/overlays/imageinfooverlayholder.h"
#include "widgets/aboutbox.h"
#include "window/filereplacedialog.h"
#include "window/iqguidedialog.h"
#include "window/mainmenu.h"
#include "window/mw.h"
#include "window/resizedialog.h"
#include "window/settingsdialog.h"
#include "window/windowtitle.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

namespace {

// One message of a catalogue source (.ts) as its translator left it.
struct SourceEntry {
    QString context;
    QString source;
    QString comment;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
    // Set from numerus="yes"; such an entry takes its translations from the numerusform elements,
    // not from the translation element's text.
    bool plural = false;
    QStringList translations; // one per plural form; one for any other entry

    // Joins context, source and comment, so one source text under two contexts or two comments
    // counts as two entries. The lupdate test diffs these keys between the code and the
    // catalogues.
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    // Used in fault messages, e.g. MW "IDS_FILE".
    QString name() const { return context + QLatin1String(" \"") + source + QLatin1Char('"'); }
};

// error is empty on success; after a parse error, the entries read before the error are still
// kept.
struct CatalogueSource {
    QString fileName;
    // Taken from the language attribute of the root TS element.
    QString language;
    QList<SourceEntry> entries;
    QString error;
};

// Streams the file once and carries state across elements. context is the last name seen, entry is
// reset at each message start tag, and the entry is appended at the message end tag.
CatalogueSource readCatalogueSource(const QString &path)
{
    CatalogueSource result;
    result.fileName = QFileInfo(path).fileName();
    QFile file(path);
    // A file that cannot be opened returns with only its name and the error set.
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SourceEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                result.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                // This context name applies to every following message until the next name
                // element.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Reset so that no field of the previous message leaks into this one.
                entry = SourceEntry{};
                entry.context = context;
                entry.plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                entry.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // The type attribute marks unfinished or dropped entries; an empty attribute reads
                // as an empty string, which means finished.
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                // For a plural entry, readElementText would fail on the numerusform children, so
                // the forms are collected one by one below instead.
                if (!entry.plural)
                    entry.translations << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                entry.translations << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The entry is stored only at its end tag, once its source, comment and translations
            // have all been read.
            result.entries << entry;
        }
    }
    // Checked after the loop, so a broken file reports its error alongside the entries already
    // read.
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

// Lists the catalogue sources in the build's source directory, sorted by name so failures come in
// a stable order.
QStringList catalogueSourcePaths()
{
    const QDir dir(QStringLiteral(LUMENO_TRANSLATION_SOURCES));
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("lumeno_*.ts")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// %1 to %99, %L1 and %n, each once however often it stands in the text.
QStringList placeholders(const QString &text)
{
    // Matches % followed by an optional L and one or two digits, or by n. A lone "%" matches
    // nothing.
    static const QRegularExpression pattern(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured(0);
        // Each placeholder is recorded once: "%1 and %1" yields just "%1".
        if (!found.contains(match))
            found << match;
    }
    // Sorted so that a translation that reorders placeholders, "%2 of %1" for "%1 of %2", still
    // compares equal.
    found.sort();
    return found;
}

// The accelerator letter of a caption ("&Open" opens with O), lower-cased; "&&" is a plain "&".
QString accelerator(const QString &text)
{
    // The loop stops one short of the end, so a trailing "&" has no letter and is ignored.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // "&&" is skipped as a pair so its second "&" cannot start an accelerator.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower-cased so that "&Open" and "&open" clash on the letter o. For "Save && &Close" the
        // pair is skipped and "&C" yields "c".
        return text.at(i + 1).toLower();
    }
    return {};
}

// Which captions share an accelerator letter: "a: Öffnen / Ändern".
QStringList sharedAccelerators(const QStringList &captions)
{
    // A sorted map keeps the clash list in letter order.
    QMap<QString, QStringList> byLetter;
    for (const QString &caption : captions) {
        const QString letter = accelerator(caption);
        // Captions without an accelerator are never grouped, so they cannot clash.
        if (!letter.isEmpty())
            byLetter[letter] << caption;
    }
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        // Only letters claimed by two or more captions count; two identical captions also clash.
        if (it.value().size() > 1)
            clashes << it.key() + QLatin1String(": ") + it.value().join(QLatin1String(" / "));
    }
    return clashes;
}

// Installs one language's program catalogue for the lifetime of the object.
class InstalledCatalogue
{
public:
    explicit InstalledCatalogue(QLocale::Language language)
    {
        // Installed only when the load succeeds; loaded() lets a test fail clearly instead of
        // reading source texts.
        m_loaded = m_translator.load(appCatalogue(language));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Removing a translator that was never installed just returns false, so destruction is
    // harmless after a failed load.
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The texts a window shows: its title, and for every widget in it its text, tool tip,
// placeholder, group title, tab and list entries and its actions' texts, in a fixed order, so
// that one window built twice in two languages can be compared entry by entry.
QStringList shownTexts(QWidget *window)
{
    // Empty strings are kept too, e.g. a blank tool tip, so the same window yields the same number
    // of entries in every language and index i refers to the same text.
    QStringList texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The window itself goes first, ahead of its children from findChildren.
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // A popup has no title bar to show its title in.
        if (widget->isWindow() && widget->windowType() != Qt::Popup)
            texts << widget->windowTitle();
        texts << widget->toolTip();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            texts << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->placeholderText();
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        // Actions are gathered for every widget, not only menus, so toolbar and context actions
        // are covered as well.
        for (const QAction *action : widget->actions())
            texts << action->text();
    }
    return texts;
}

// Whether a shown text has words to translate: not a number, a language's own name, a file
// format's, a screen size's or the product's name, a key or a placeholder.
bool hasWords(const QString &text)
{
    // A language's own name, such as the one shown in the Language menu, reads the same in every
    // catalogue, so it is never counted as untranslated.
    for (QLocale::Language language : languageCodeMap().keys()) {
        if (text == languageNativeName(language))
            return false;
    }
    // Strips markup, e.g. "<b>".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Removes format and size names, key names, placeholders and "&" wherever they stand, even
    // inside longer words. "Ctrl+S" thus leaves "+S", which has no word.
    static const QRegularExpression names(
        QStringLiteral("Korvane|Lumeno|JPEG|JPG|PNG|BMP|GIF|TIFF|WebP|PDF|EXIF|ICC|RGB|sRGB|DPI|"
                       "FullHD|UHD|UW|4K|Ctrl|Shift|Alt|Esc|Del|Enter|Space|PgUp|PgDown|%[0-9n]|&"));
    // A word is two or more Latin letters left after the removals; "<b>PNG</b> 4K" leaves only a
    // space and has none.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QString plain = text;
    plain.remove(tag).remove(names);
    return plain.contains(word);
}

// Answers the next message box with Ok, keeping its title and text.
struct MessageBoxAnswer {
    QString title;
    QString text;
    bool seen = false;
};

// A modal box runs its own event loop, so the call that opens it does not return until the box
// closes. This timer fires inside that loop every 10 ms and answers the box. It is parented to
// context so it dies with it if no box appears, and answer must outlive it.
void answerNextMessageBox(QObject *context, MessageBoxAnswer *answer)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer->title = box->windowTitle();
        answer->text = box->text();
        answer->seen = true;
        // Stopped and queued for deletion before accepting, so it cannot fire again on a later
        // box.
        poll->stop();
        poll->deleteLater();
        box->accept();
    });
    poll->start();
}

} // namespace

// Which catalogues a language loads, and that every catalogue is there and speaks.
class TranslationsTest : public QObject
{
    Q_OBJECT

    static QList<QLocale::Language> supported()
    {
        // Sixteen languages; the sources test requires exactly this many catalogue files.
        return {QLocale::Arabic,  QLocale::Chinese,  QLocale::Danish,    QLocale::Dutch,
                QLocale::English, QLocale::French,   QLocale::German,    QLocale::Greek,
                QLocale::Italian, QLocale::Japanese, QLocale::NorwegianBokmal,
                QLocale::Portuguese, QLocale::Russian, QLocale::Spanish, QLocale::Swedish,
                QLocale::Turkish};
    }

private slots:
    // The program's catalogue suffix and Qt's differ: Greek uses _gr for the program but _en for
    // Qt. Korean, AnyLanguage and a value outside the enum all fall back to _en for both.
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
        // 100000 is cast to the enum unchecked, so the lookup must cope with a value that names no
        // language.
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

    // For each supported language, the program and Qt catalogues must load, the menu IDs must
    // translate, and every file catalogues() lists must load.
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
                // A lookup that finds nothing returns an empty string, so the empty check catches
                // a missing entry and the prefix check catches an ID copied as its own
                // translation.
                const QString text = app.translate("MW", id);
                QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("IDS_")),
                         qPrintable(appCatalogue(language) + QLatin1Char(' ') + QLatin1String(id)));
            }
            for (const char *id : {"IDS_AC_CLOSE", "IDS_AC_DONTSHOWAGAIN"})
                QVERIFY(!app.translate("IQGuideDialog", id).isEmpty());
            // Collected to count how many languages have their own word for the File menu.
            fileCaptions.insert(app.translate("MW", "IDS_FILE"));
            QTranslator qt;
            QVERIFY2(qt.load(qtCatalogue(language)), qPrintable(qtCatalogue(language)));
            // The loader tries only catalogues that are there.
            for (const QString &name : catalogues(language)) {
                QTranslator translator;
                QVERIFY2(translator.load(name), qPrintable(name));
            }
        }
        // Each language has its own words ("File" is "File" in Italian too, so not all 16).
        QVERIFY(fileCaptions.size() >= 14);
    }

    void englishCatalogue_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Every row below gives a shown text, so each lookup must change or keep the source as
        // listed.
        QTest::addColumn<QString>("shown"); // empty: no translation, the source text stays
        QTest::newRow("File") << "MW" << "IDS_FILE" << "File";
        QTest::newRow("Save As") << "MW" << "IDS_SAVEAS" << "Save As...";
        QTest::newRow("Edit") << "MW" << "IDS_EDIT" << "Edit";
        QTest::newRow("View") << "MW" << "IDS_VIEW" << "View";
        QTest::newRow("Help") << "MW" << "IDS_HELP" << "Help";
        QTest::newRow("Fit In") << "MW" << "IDS_MENU_FITIN" << "Fit In";
        QTest::newRow("FAQ") << "MW" << "IDS_MENU_FAQ" << "Product FAQ";
        QTest::newRow("service") << "MW" << "IDS_MENU_CCS" << "Contact Customer Service";
        // The English catalogue may replace a source caption, here "E&xit" with "Quit".
        QTest::newRow("Exit") << "MW" << "E&xit" << "Quit";
        QTest::newRow("no file") << "MW" << "No file opened" << "No file opened.";
        QTest::newRow("copied") << "Core" << "File Copied" << "File copied.";
        QTest::newRow("path") << "FolderView" << "[path]" << "path";
    }
    void englishCatalogue()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QTranslator english;
        QVERIFY(english.load(appCatalogue(QLocale::English)));
        // Latin-1 is enough because every context and source in these rows is ASCII.
        QCOMPARE(english.translate(context.toLatin1().constData(), source.toLatin1().constData()),
                 shown);
    }

    void interfaceLanguageFollowsSettingThenSystem()
    {
        // A stored language wins; 0 stands for none chosen, and then the default locale's language
        // is used.
        QCOMPARE(interfaceLanguage(int(QLocale::German)), QLocale::German);
        QCOMPARE(interfaceLanguage(0), QLocale().language());
    }

    // Installed once per start; the test loads twice over to see both ways of choosing.
    void loadTranslationsInstallsTheInterfaceLanguage()
    {
        ScopedSettings settings;
        // Saved so the default locale can be put back once the loads are done.
        const QLocale old;
        // With no language stored, loadTranslations takes the default locale, set here to US
        // English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        loadTranslations();
        const QString englishFile = QCoreApplication::translate("MW", "IDS_FILE");
        const QString englishGuide = KVEnv::instance()->guideUrl();

        settings->setLanguage(int(QLocale::German));
        loadTranslations();
        const QString germanFile = QCoreApplication::translate("MW", "IDS_FILE");
        // Looked up in a context of Qt itself, so this checks that Qt's own catalogue is installed
        // alongside the program's.
        const QString germanCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString germanGuide = KVEnv::instance()->guideUrl();
        // Restored before the comparisons, since a failing QCOMPARE returns at once and would
        // leave the default changed.
        QLocale::setDefault(old);

        QCOMPARE(englishFile, QStringLiteral("File"));
        QCOMPARE(englishGuide, QStringLiteral("https://www.korvane.example/lumeno/guide"));
        QCOMPARE(germanFile, QStringLiteral("Datei"));
        QCOMPARE(germanCancel, QStringLiteral("Abbrechen")); // Qt's own catalogue
        // A chosen language also chooses the help pages.
        QCOMPARE(germanGuide, QStringLiteral("https://de.korvane.example/lumeno/guide"));
    }

    // The sources of the catalogues: all sixteen there, every entry translated and finished.
    void everyEntryOfEveryCatalogueIsTranslated()
    {
        const QStringList paths = catalogueSourcePaths();
        // A missing or extra catalogue source fails here, before any content is checked.
        QCOMPARE(paths.size(), supported().size());
        QStringList incomplete;
        for (const QString &path : paths) {
            const CatalogueSource catalogue = readCatalogueSource(path);
            QVERIFY2(catalogue.error.isEmpty(), qPrintable(path + QLatin1String(": ") + catalogue.error));
            QVERIFY2(!catalogue.entries.isEmpty(), qPrintable(path));
            QStringList open;
            for (const SourceEntry &entry : catalogue.entries) {
                // Empty when there is no translation at all or when any plural form is blank.
                const bool empty = entry.translations.isEmpty()
                                   || std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                                                  [](const QString &text) { return text.trimmed().isEmpty(); });
                // Any type attribute, including vanished or obsolete, counts the entry as open,
                // just as an empty one does.
                if (!entry.type.isEmpty() || empty)
                    open << entry.name();
            }
            if (!open.isEmpty()) {
                // One line per file, e.g. "lumeno_de.ts (de): 3 of 400 entries untranslated or
                // unfinished, first MW \"IDS_FILE\"".
                incomplete << QStringLiteral("%1 (%2): %3 of %4 entries untranslated or unfinished, first %5")
                                  .arg(catalogue.fileName, catalogue.language)
                                  .arg(open.size())
                                  .arg(catalogue.entries.size())
                                  .arg(open.first());
            }
        }
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(QLatin1Char('\n'))));
    }

    // The compiled catalogues carry every entry of their sources, English included, where a
    // translation equal to its source must still be compiled in.
    void everyCompiledCatalogueAnswersEveryEntry()
    {
        QStringList faults;
        for (QLocale::Language language : supported()) {
            const QString suffix = translationSuffixes(language).appSuffix;
            // Builds the source path from the program's suffix, e.g. _en becomes the lumeno_en.ts
            // in the sources directory.
            const CatalogueSource source = readCatalogueSource(
                QStringLiteral(LUMENO_TRANSLATION_SOURCES "/lumeno") + suffix + QLatin1String(".ts"));
            QVERIFY2(source.error.isEmpty() && !source.entries.isEmpty(), qPrintable(source.fileName));
            QTranslator compiled;
            QVERIFY2(compiled.load(appCatalogue(language)), qPrintable(appCatalogue(language)));
            int missing = 0;
            for (const SourceEntry &entry : source.entries) {
                const QByteArray context = entry.context.toUtf8();
                const QByteArray text = entry.source.toUtf8();
                const QByteArray comment = entry.comment.toUtf8();
                // The comment is passed as null when empty so plain entries match. A plural entry
                // is asked for the count 1; other entries pass -1, meaning no count.
                const QString answer = compiled.translate(context.constData(), text.constData(),
                                                          comment.isEmpty() ? nullptr : comment.constData(),
                                                          entry.plural ? 1 : -1);
                // For a plural only a non-empty answer is required, since which form serves 1
                // depends on the language. Any other entry must equal its first translation
                // exactly, which in English may be the source itself, so the entry must be
                // compiled in rather than missing.
                const bool right = entry.plural ? !answer.isEmpty()
                                                : !entry.translations.isEmpty() && answer == entry.translations.first();
                // Only the first wrong entry of each file is listed; missing counts them all.
                if (!right && missing++ == 0)
                    faults << source.fileName + QLatin1String(": ") + entry.name() + QLatin1String(" -> ") + answer;
            }
            // The total is added only when more than one entry is wrong, e.g. "lumeno_fr.ts: 7
            // entries in all".
            if (missing > 1)
                faults << source.fileName + QStringLiteral(": %1 entries in all").arg(missing);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "%1 of %2" that loses %2 in a translation shows a wrong text, or a raw "%2".
    void everyPlaceholderSurvivesTranslation()
    {
        QStringList lost;
        for (const QString &path : catalogueSourcePaths()) {
            const CatalogueSource catalogue = readCatalogueSource(path);
            QVERIFY2(catalogue.error.isEmpty(), qPrintable(path));
            for (const SourceEntry &entry : catalogue.entries) {
                // The placeholders each translation of this entry must keep, as a sorted list of
                // distinct ones.
                const QStringList wanted = placeholders(entry.source);
                for (const QString &translation : entry.translations) {
                    // Empty translations are left to the completeness test. "%2 von %1" for "%1 of
                    // %2" passes; "%1 von" fails.
                    if (!translation.isEmpty() && placeholders(translation) != wanted)
                        lost << catalogue.fileName + QLatin1String(": ") + entry.name() + QLatin1String(" -> ")
                                    + translation;
                }
            }
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    }

    void placeholdersAndAcceleratorsAreFound()
    {
        // "%1" counts once though it stands twice, the list comes out sorted, and the final lone
        // "%" is not a placeholder.
        QCOMPARE(placeholders(QStringLiteral("%2 of %1, %1 and %n at %L3 %")),
                 (QStringList{"%1", "%2", "%L3", "%n"}));
        QCOMPARE(accelerator(QStringLiteral("E&xit")), QStringLiteral("x"));
        // The "&&" pair is skipped, so the accelerator is the c of "&Close".
        QCOMPARE(accelerator(QStringLiteral("Save && &Close")), QStringLiteral("c"));
        QCOMPARE(accelerator(QStringLiteral("Tom && Jerry")), QString());
        // "&Open" and "&open" share o, "&Close" stands alone and "Sort" has no accelerator, so
        // exactly one clash line results.
        QCOMPARE(sharedAccelerators({"&Open", "&open", "&Close", "Sort"}).size(), 1);
    }

    // lupdate over the code into a copy of the English source: every text the code translates
    // must be in every catalogue, and no catalogue keeps a text the code has dropped.
    void everyTextOfTheCodeIsInEveryCatalogue()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // lupdate rewrites the file it is given, so it works on a copy and leaves the real source
        // untouched.
        const QString copy = dir.filePath(QStringLiteral("lumeno_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(LUMENO_TRANSLATION_SOURCES "/lumeno_en.ts"), copy));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // -no-obsolete drops entries lupdate no longer finds in the code, so the copy holds
        // exactly the code's texts; -locations none leaves out source positions.
        lupdate.start(QStringLiteral(LUMENO_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral(LUMENO_CODE_DIR), QStringLiteral("-ts"), copy});
        // The wait is 300000 ms, five minutes.
        QVERIFY2(lupdate.waitForFinished(300000), "lupdate did not finish");
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        // Output is merged into one channel so the failure message shows lupdate's warnings and
        // errors together.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(output));
        // A tr() lupdate cannot place (no context, no Q_OBJECT) is a text no catalogue gets.
        QVERIFY2(!output.contains(QLatin1String("cannot be called without context"))
                     && !output.contains(QLatin1String("lacks Q_OBJECT")),
                 qPrintable(output));

        QSet<QString> inCode;
        // The keys of the refreshed English copy are the texts the code translates now.
        for (const SourceEntry &entry : readCatalogueSource(copy).entries)
            inCode.insert(entry.key());
        // More than 250 keys guards against lupdate finding nothing, which would make both
        // differences below empty.
        QVERIFY(inCode.size() > 250);
        QStringList faults;
        for (const QString &path : catalogueSourcePaths()) {
            const CatalogueSource catalogue = readCatalogueSource(path);
            QSet<QString> inCatalogue;
            for (const SourceEntry &entry : catalogue.entries)
                inCatalogue.insert(entry.key());
            // Set difference in both directions: texts the catalogue lacks, and texts only the
            // catalogue still has.
            for (const QString &key : inCode - inCatalogue)
                faults << catalogue.fileName + QLatin1String(" lacks ") + key;
            for (const QString &key : inCatalogue - inCode)
                faults << catalogue.fileName + QLatin1String(" keeps a text the code no longer has: ") + key;
        }
        // Sorted so the fault list reads the same from run to run.
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String("run scripts/update-translations.sh\n")
                                              + faults.join(QLatin1Char('\n'))));
    }

    // The real menus in every language: each entry translated, no letter twice as an
    // accelerator in one menu (nor among the bar's titles), no shortcut on two entries; the
    // same for the rows of the document's context menu.
    void menusKeepAcceleratorsAndShortcutsApartInEveryLanguage()
    {
        ScopedSettings settings;
        QStringList faults;
        for (QLocale::Language language : supported()) {
            const QString languageName = QLocale::languageToString(language);
            // The catalogue is installed for this loop turn only and removed at its end, before
            // the next language is installed.
            InstalledCatalogue catalogue(language);
            QVERIFY2(catalogue.loaded(), qPrintable(languageName));
            // Built after the install, so its captions are translated when the menu is made.
            MainMenu menu(nullptr);
            QStringList titles;
            const QList<QAction *> barActions = menu.menuBar()->actions();
            for (QAction *action : barActions)
                titles << action->text();
            for (const QString &clash : sharedAccelerators(titles))
                faults << languageName + QLatin1String(", menu bar: ") + clash;

            // Shared by every submenu of one language, so the same shortcut on entries in two
            // different menus is caught too.
            QMap<QString, QString> shortcutOwners;
            // findChildren searches recursively, so nested submenus such as Language are checked
            // as well.
            for (QMenu *submenu : menu.menuBar()->findChildren<QMenu *>()) {
                QStringList captions;
                for (QAction *action : submenu->actions()) {
                    if (action->isSeparator())
                        continue;
                    // The key an entry shows follows its caption after a tab.
                    const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
                    captions << caption;
                    // A caption still starting with "IDS_" has no translation; an empty caption
                    // has no text at all.
                    if (caption.startsWith(QLatin1String("IDS_")) || caption.isEmpty())
                        faults << languageName + QLatin1String(": untranslated entry ") + action->text();
                    const QString shortcut = MainMenu::shownKey(action);
                    if (shortcut.isEmpty())
                        continue;
                    if (shortcutOwners.contains(shortcut))
                        faults << languageName + QLatin1String(": ") + shortcut + QLatin1String(" on ")
                                      + shortcutOwners.value(shortcut) + QLatin1String(" and ") + caption;
                    // Overwrites the owner, so a third use of the same shortcut is reported
                    // against the second.
                    shortcutOwners.insert(shortcut, caption);
                }
                for (const QString &clash : sharedAccelerators(captions))
                    faults << languageName + QLatin1String(", menu ") + submenu->title() + QLatin1String(": ") + clash;
            }
            // Guards against a menu with no shortcuts, where the shortcut check would pass without
            // checking anything.
            QVERIFY(!shortcutOwners.isEmpty());

            ContextMenu contextMenu;
            QStringList rows;
            // Labels and buttons of the context menu are checked together as one set of rows.
            for (QLabel *label : contextMenu.findChildren<QLabel *>())
                rows << label->text();
            for (QAbstractButton *button : contextMenu.findChildren<QAbstractButton *>())
                rows << button->text();
            for (const QString &clash : sharedAccelerators(rows))
                faults << languageName + QLatin1String(", context menu: ") + clash;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A language chosen from the Help menu's Language submenu is stored at once and announced in
    // the language in force; the interface changes only when the translations load at the next
    // start.
    void languageChosenFromTheMenuAppliesAtTheNextStart()
    {
        ScopedSettings settings;
        settings->setLanguage(int(QLocale::German));
        // German is installed first, so the box that follows must appear in German.
        loadTranslations();
        const char *restart = "The language is switched successfully, please restart your application.";
        {
            // Scoped so the MW is destroyed before the settings are reopened for the simulated
            // next start.
            MW window;
            const QString fileTitle = window.menu()->menuBar()->actions().first()->text();
            QCOMPARE(fileTitle, QStringLiteral("Datei"));
            QAction *russian = nullptr;
            for (QAction *entry : window.menu()->languageMenu->actions()) {
                // Entries carry their language enum value as data; the loop finds the Russian one
                // by it.
                if (entry->data().toInt() == int(QLocale::Russian))
                    russian = entry;
            }
            QVERIFY(russian);
            // Shown in its own language, not in German.
            QCOMPARE(russian->text(), QStringLiteral("Русский"));

            MessageBoxAnswer answer;
            // Set up before the trigger, which does not return until the modal box is answered.
            answerNextMessageBox(&window, &answer);
            russian->trigger();
            QVERIFY(answer.seen);
            QCOMPARE(answer.title, QGuiApplication::applicationDisplayName());
            QCOMPARE(answer.text, QCoreApplication::translate("MW", restart));
            QVERIFY(answer.text != QLatin1String(restart)); // German, not the English source
            QCOMPARE(settings->language(), int(QLocale::Russian));
            QCOMPARE(window.menu()->languageGroup->checkedAction(), russian);
            // Nothing else changes now.
            QCOMPARE(window.menu()->menuBar()->actions().first()->text(), fileTitle);
        }
        // The next start reads the stored language.
        settings.reopen();
        QCOMPARE(settings->language(), int(QLocale::Russian));
        loadTranslations();
        const QString russianFile = QCoreApplication::translate("MW", "IDS_FILE");
        const QString russianRestart = QCoreApplication::translate("MW", restart);
        // English is restored before the comparisons so a failure does not leave Russian
        // installed.
        settings->setLanguage(int(QLocale::English));
        loadTranslations();
        QCOMPARE(russianFile, QStringLiteral("Файл"));
        QVERIFY(russianRestart != QLatin1String(restart));
    }

    // Dates, numbers and sizes are written by the rules of the interface language, not of the
    // system's; the system's own locale serves when it is of the same language and script.
    void interfaceLocaleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        // The system's own locale serves only when it shares the language, as de_AT does;
        // otherwise a locale of the catalogue's language is chosen, e.g. de_DE.
        QTest::newRow("German on an English system") << "de" << "en_US" << "de_DE";
        QTest::newRow("German on an Austrian system") << "de" << "de_AT" << "de_AT";
        QTest::newRow("English on a British system") << "en" << "en_GB" << "en_GB";
        QTest::newRow("English on a German system") << "en" << "de_DE" << "en_US";
        QTest::newRow("Arabic on a C system") << "ar" << "C" << "ar_EG";
        QTest::newRow("Japanese on a Japanese system") << "ja" << "ja_JP" << "ja_JP";
        // Same language but another script: the catalogue's zh_TW wins over the system's zh_CN.
        QTest::newRow("traditional Chinese on a simplified system") << "zh_TW" << "zh_CN" << "zh_TW";
        // An empty catalogue name means the built-in English, and en_US is used whatever the
        // system's locale.
        QTest::newRow("no catalogue: English") << "" << "fr_FR" << "en_US";
    }
    void interfaceLocaleFollowsTheLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        QCOMPARE(interfaceLocale(catalogue, QLocale(system)).name(), locale);
    }

    // Arabic lays the menu bar, the menus, dialogs and messages out mirrored; the others left to
    // right. The main window's own frame keeps left to right in every language, while its
    // information panel reads in the language's direction. Dates, numbers and sizes follow the
    // language.
    void layoutDirectionFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << int(QLocale::Arabic) << true;
        QTest::newRow("German") << int(QLocale::German) << false;
        QTest::newRow("Japanese") << int(QLocale::Japanese) << false;
        QTest::newRow("English") << int(QLocale::English) << false;
    }
    void layoutDirectionFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, rightToLeft);
        ScopedSettings settings;
        // From an Arabic start to another language and back: the direction is set each time.
        settings->setLanguage(int(rightToLeft ? QLocale::English : QLocale::Arabic));
        loadTranslations();
        settings->setLanguage(language);
        loadTranslations();
        const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        bool menusMirrored = false;
        bool dialogMirrored = false;
        bool messageMirrored = false;
        // Overwritten inside the block; a mirrored MW fails the check below in every row.
        bool windowMirrored = true;
        bool panelMirrored = false;
        // The default locale after loading must be of the chosen language, so dates and numbers
        // follow it.
        const QLocale::Language written = QLocale().language();
        {
            MW window;
            windowMirrored = window.isRightToLeft();
            // The overlay is shown before its widget's direction is read.
            window.imageInfoOverlay()->show();
            panelMirrored = window.imageInfoOverlay()->widget()->isRightToLeft();
            menusMirrored = window.menu()->menuBar()->isRightToLeft()
                            && window.menu()->menuBar()->actions().first()->menu()->isRightToLeft()
                            && window.menu()->languageMenu->isRightToLeft();
            SettingsDialog dialog(&window);
            dialogMirrored = dialog.isRightToLeft();
            // A fresh box with no text takes its direction from its parent and the application.
            QMessageBox box(&window);
            messageMirrored = box.isRightToLeft();
        }
        // English is restored before the comparisons so that a failure leaves the next test left
        // to right; the last check confirms the restore.
        settings->setLanguage(int(QLocale::English));
        loadTranslations();
        QCOMPARE(direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(menusMirrored, rightToLeft);
        QCOMPARE(dialogMirrored, rightToLeft);
        QCOMPARE(messageMirrored, rightToLeft);
        QVERIFY(!windowMirrored);
        QCOMPARE(panelMirrored, rightToLeft);
        QCOMPARE(int(written), language);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Every text the windows show goes through the catalogues: built in English, Japanese and
    // Russian, a window shows no text with words that reads the same in all three.
    void everyTextTheWindowsShowIsTranslated()
    {
        ScopedSettings settings;
        // Installs one language and builds every window under it, so their texts are read in that
        // language. The catalogue is removed when the lambda returns.
        const auto build = [](QLocale::Language language) {
            InstalledCatalogue catalogue(language);
            QList<QStringList> windows;
            MW window;
            windows << shownTexts(&window);
            SettingsDialog settingsDialog(&window);
            windows << shownTexts(&settingsDialog);
            class FolderView page; // "FolderView" also names a view mode
            windows << shownTexts(&page);
            ContextMenu menu;
            windows << shownTexts(&menu);
            ResizeDialog resize(QSize(640, 480), &window);
            windows << shownTexts(&resize);
            IQGuideDialog guide(&window);
            windows << shownTexts(&guide);
            // Each mode of the replace dialog is a separate entry, so each mode's texts are
            // compared on their own.
            for (int mode : {FileExists, DirectoryExists, FolderInTheWay, FileInTheWay}) {
                FileReplaceDialog replace;
                replace.setMode(mode);
                windows << shownTexts(&replace);
            }
            return windows;
        };
        const QList<QStringList> english = build(QLocale::English);
        const QList<QStringList> japanese = build(QLocale::Japanese);
        const QList<QStringList> russian = build(QLocale::Russian);
        // The same windows must yield the same number of entries in each language, or index i
        // would pair unrelated texts.
        QCOMPARE(japanese.size(), english.size());
        QCOMPARE(russian.size(), english.size());
        QStringList untranslated;
        int checked = 0;
        for (qsizetype w = 0; w < english.size(); ++w) {
            QCOMPARE(japanese.at(w).size(), english.at(w).size());
            QCOMPARE(russian.at(w).size(), english.at(w).size());
            for (qsizetype i = 0; i < english.at(w).size(); ++i) {
                const QString &text = english.at(w).at(i);
                // Texts without words, such as numbers, names, keys or blanks, are not expected to
                // change.
                if (!hasWords(text))
                    continue;
                ++checked;
                // A text only counts as untranslated when both Japanese and Russian equal the
                // English one, since one language may keep a word unchanged.
                if (japanese.at(w).at(i) == text && russian.at(w).at(i) == text)
                    untranslated << text;
            }
        }
        untranslated.removeDuplicates();
        // Guards against a build that shows almost nothing, which would pass without checking
        // anything.
        QVERIFY(checked > 100);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // Texts the program makes as it goes (questions, messages, titles, filters), each read in
    // English and in Japanese: none stays English.
    void textsMadeOnTheWayAreTranslated()
    {
        ScopedSettings settings;
        // Each text is made twice by its make function, once under English and once under
        // Japanese.
        struct Text {
            const char *name;
            std::function<QString()> make;
        };
        CurrentInfo slideshow;
        slideshow.fileName = QStringLiteral("a.png");
        slideshow.fileCount = 2;
        slideshow.slideshow = true;
        slideshow.shuffle = true;
        TitleOptions locks;
        locks.lockZoom = true;
        locks.lockView = true;
        const QList<Text> texts = {
            {"replace title", [] { return FileReplaceDialog::titleForMode(DirectoryExists); }},
            {"replace question", [] { return FileReplaceDialog::questionForMode(FileInTheWay); }},
            {"file operation", [] { return FileActions::resultMessage(FileOpResult::DestinationNotWritable); }},
            {"title modes", [=] { return WindowTitle::compose(slideshow, locks, QLocale()).title.section(QLatin1Char('-'), -1); }},
            {"open filter", [] { return Settings::instance()->supportedFormatsFilter().section(QLatin1Char('('), 0, 0); }},
            {"about box", [] { return AboutBox::bodyText({}, nullptr); }},
            {"view lock", [] {
                 // A fresh MW is built on each call, so it is made under whichever catalogue is
                 // installed at that moment.
                 MW window;
                 window.toggleLockView();
                 return shownMessages(window);
             }},
            {"scaling filter", [] {
                 MW window;
                 window.setFilterNearest();
                 return shownMessages(window);
             }},
        };
        QStringList untranslated;
        for (const Text &text : texts) {
            QString english;
            {
                // The English catalogue is removed at the end of this block, before the Japanese
                // one is installed.
                InstalledCatalogue catalogue(QLocale::English);
                english = text.make();
            }
            QString japanese;
            {
                InstalledCatalogue catalogue(QLocale::Japanese);
                japanese = text.make();
            }
            // The English text must have words, or the comparison with Japanese would prove
            // nothing.
            QVERIFY2(hasWords(english), text.name);
            if (japanese == english)
                untranslated << QLatin1String(text.name) + QLatin1String(": ") + english;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // A count reads in the language's own plural forms: one item, two items.
    void countsTakeTheLanguagesPluralForms_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        const int english = int(QLocale::English);
        QTest::newRow("one item moved") << english << "Core" << "Moved: %n items" << 1 << "Moved: 1 item";
        QTest::newRow("two items copied") << english << "Core" << "Copied: %n items" << 2 << "Copied: 2 items";
        QTest::newRow("one file to the trash") << english << "Core" << "Moved to trash: %n files" << 1
                                               << "Moved to trash: 1 file";
        // A count of 1 picks the singular form: "%n Page(s)" shows "1 Page".
        QTest::newRow("one page") << english << "QObject" << "%n Page(s)" << 1 << "1 Page";
        QTest::newRow("Japanese") << int(QLocale::Japanese) << "Core" << "Moved: %n items" << 1 << "移動: 1 個の項目";
        // Russian needs more plural forms than English: 3 takes one ending and 11 another.
        QTest::newRow("Russian, few") << int(QLocale::Russian) << "Core" << "Copied: %n items" << 3
                                      << "Скопировано: 3 элемента";
        QTest::newRow("Russian, many") << int(QLocale::Russian) << "Core" << "Copied: %n items" << 11
                                       << "Скопировано: 11 элементов";
        QTest::newRow("German") << int(QLocale::German) << "Core" << "Delete %n items permanently?" << 4
                                << "4 Elemente endgültig löschen?";
    }
    void countsTakeTheLanguagesPluralForms()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, shown);
        InstalledCatalogue catalogue{QLocale::Language(language)};
        QVERIFY(catalogue.loaded());
        // The count passed as n picks the plural form and also replaces %n in the text.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(), source.toUtf8().constData(), nullptr,
                                             count),
                 shown);
    }

    // With the built-in English (a system language without catalogue and no language chosen),
    // the Language menu checks English.
    void languageMenuChecksTheLanguageInUse()
    {
        ScopedSettings settings;
        // Language 0 means none chosen, so the menu follows the default locale.
        settings->setLanguage(0);
        const QLocale old;
        // The C locale's language has no catalogue, so the built-in English is in use.
        QLocale::setDefault(QLocale::c());
        QString checked;
        {
            MW window;
            if (QAction *entry = window.menu()->languageGroup->checkedAction())
                checked = entry->text();
        }
        // Restored before the comparison, which returns at once on failure.
        QLocale::setDefault(old);
        QCOMPARE(checked, QStringLiteral("English"));
    }

    void catalogueFilesAreCompiledIn()
    {
        // Both the program's English catalogue and one of Qt's own are looked for in the
        // compiled-in resources, not on disk.
        QVERIFY(QFile::exists(QStringLiteral(":/qm/lumeno_en.qm")));
        QVERIFY(QFile::exists(QStringLiteral(":/qt/qtbase_pt_BR.qm")));
    }
};

LUMENO_TEST(TranslationsTest)
#include "translationstest.moc"
