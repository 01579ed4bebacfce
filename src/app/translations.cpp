#include "app/translations.h"

#include "app/logging.h"
#include "core/kvenv.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

TranslationSuffixes translationSuffixes(QLocale::Language language)
{
    auto pair = [](const char *app, const char *qt) {
        return TranslationSuffixes{QString::fromLatin1(app), QString::fromLatin1(qt)};
    };
    switch (language) {
    case QLocale::Arabic: return pair("_ae", "_ar");
    case QLocale::Chinese: return pair("_cn", "_zh_TW"); // the catalogues are in traditional script
    case QLocale::Danish: return pair("_da", "_da");
    case QLocale::Dutch: return pair("_du", "_nl");
    case QLocale::French: return pair("_fr", "_fr");
    case QLocale::German: return pair("_de", "_de");
    case QLocale::Greek: return pair("_gr", "_en");
    case QLocale::Italian: return pair("_it", "_it");
    case QLocale::Japanese: return pair("_jp", "_ja");
    case QLocale::NorwegianBokmal: return pair("_no", "_en");
    // Qt has no European Portuguese catalogue here; the Brazilian one is the nearest.
    case QLocale::Portuguese: return pair("_pr", "_pt_BR");
    case QLocale::Russian: return pair("_ru", "_ru");
    case QLocale::Spanish: return pair("_sp", "_es");
    case QLocale::Swedish: return pair("_sw", "_en");
    case QLocale::Turkish: return pair("_tk", "_tr");
    default: return pair("_en", "_en");
    }
}

QString appCatalogue(QLocale::Language language)
{
    return QStringLiteral(":/qm/lumeno") + translationSuffixes(language).appSuffix;
}

QString qtCatalogue(QLocale::Language language)
{
    return QStringLiteral(":/qt/qtbase") + translationSuffixes(language).qtSuffix;
}

QStringList catalogues(QLocale::Language language)
{
    // The update checker's texts are in the program's own catalogues.
    return {appCatalogue(language), qtCatalogue(language)};
}

QLocale::Language interfaceLanguage(int languageSetting)
{
    return languageSetting != 0 ? QLocale::Language(languageSetting) : systemUiLanguage();
}

QLocale interfaceLocale(const QString &catalogueLanguage, const QLocale &system)
{
    const QLocale language(catalogueLanguage.isEmpty() ? QStringLiteral("en") : catalogueLanguage);
    if (system.language() == language.language() && system.script() == language.script())
        return system;
    return language;
}

namespace {

void install(QTranslator *translator, const QString &name)
{
    if (translator->load(name))
        QCoreApplication::installTranslator(translator);
    else
        qCWarning(lcApp) << "Translations: catalogue not loaded:" << name;
}

} // namespace

void loadTranslations()
{
    static QTranslator *appTranslator = nullptr;
    static QTranslator *qtTranslator = nullptr;
    if (!appTranslator) {
        appTranslator = new QTranslator;
        qtTranslator = new QTranslator;
    }

    const int setting = Settings::instance()->language();
    // A value outside QLocale's range (edited by hand) is no language.
    const bool known = setting > 0 && setting <= int(QLocale::LastLanguage);
    if (known)
        KVEnv::instance()->setLinkLanguage(QLocale::Language(setting));
    const QLocale::Language language = interfaceLanguage(known ? setting : 0);

    // Qt asks the translator installed last first: Qt's, then the program's.
    const QStringList names = catalogues(language);
    install(appTranslator, names.at(0));
    install(qtTranslator, names.at(1));

    // The catalogue's language writes the dates, numbers and sizes and sets the direction of
    // every window and dialog made after this: Arabic lays them out mirrored, right to left. A
    // catalogue that did not load leaves the program in English, left to right. Set before any
    // thread or window reads the default locale.
    const QString catalogueLanguage = appTranslator->isEmpty() ? QString() : appTranslator->language();
    const QLocale locale = interfaceLocale(catalogueLanguage, QLocale::system());
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
}
