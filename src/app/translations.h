#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The catalogue names of a language: the program's own catalogues end in appSuffix
// (":/qm/lumeno_en.qm"), Qt's in qtSuffix (":/qt/qtbase_en.qm"). A language without catalogues
// of its own, English included, takes English.
struct TranslationSuffixes {
    QString appSuffix;
    QString qtSuffix;
};
TranslationSuffixes translationSuffixes(QLocale::Language language);

// The resource names (without ".qm") of the catalogues of a language.
QString appCatalogue(QLocale::Language language);
QString qtCatalogue(QLocale::Language language);
// Every catalogue loadTranslations installs for the language, in the order it installs them:
// the program's, then Qt's.
QStringList catalogues(QLocale::Language language);

// The language the user interface speaks: the "language" setting, or the system's language
// when the setting holds none (0).
QLocale::Language interfaceLanguage(int languageSetting);

// The locale that writes the interface's dates, numbers and sizes: that of the catalogue's
// language (its name as the catalogue gives it, "de", "zh_TW"; empty for a program left in
// English). The system's own locale serves when it is of that language and script, so a user in
// Austria or Britain keeps the country's ways; a system of another language does not decide.
QLocale interfaceLocale(const QString &catalogueLanguage, const QLocale &system);

// Installs the translators of the interface language once, before any window exists: the
// program's texts (the update checker's among them) and Qt's standard dialogs. A chosen
// language also decides the language of the help links. A catalogue that does not load is left
// out (with a warning); its texts then show untranslated. The interface locale becomes the
// default locale and its direction the application's layout direction.
void loadTranslations();
