#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QSettings;
class WebLinks;

// The application environment: which product this is, the languages it speaks with their web
// codes, and where its help pages are in the user's language. One object for the process.
class KVEnv : public QObject
{
    Q_OBJECT

public:
    // The process's environment, created on the first call and never deleted.
    static KVEnv *instance();

    KVEnv(int productId, const QString &productName,
          const QMap<QLocale::Language, QString> &languageCodes, QObject *parent = nullptr);
    KVEnv(int productId, const QString &productName, QObject *parent = nullptr);
    ~KVEnv() override;

    int productId() const { return m_productId; }
    QString productName() const { return m_productName; }

    QString guideUrl() const;
    QString faqUrl() const;
    QString supportUrl() const;
    QString productPageUrl() const;

    // The language the help pages follow; AnyLanguage lets the system locale decide.
    void setLinkLanguage(QLocale::Language language);
    QLocale::Language linkLanguage() const;

    // "https://www.<domain>/" for "en", "https://<code>.<domain>/" for every other web code.
    static QString siteBase(const QString &code);
    static QString siteRoot();

private:
    int m_productId = 0;
    QString m_productName;
    QMap<QLocale::Language, QString> m_languageCodes;
    std::unique_ptr<WebLinks> m_links;
};

// The maker's web-site domain. A reserved name that resolves nowhere: the program links to its
// pages without sending anyone to a stranger's site.
QString makerDomain();
// The maker's site root as the About box shows it: https, the www host, no trailing slash.
QString makerSiteAddress();

QString productName();
int productId();
int updateChannel();
// "Copyright © <current year> ...", computed at every call.
QString copyrightText();

// "Settings.ini" in the working folder, read only; created on the first call. Only "opengl/on"
// is read from it.
QSettings *envSettings();
// The environment file at path as envSettings opens it: anything but a small regular file is
// passed over with a warning and reads as empty. The caller owns the result.
QSettings *openEnvSettings(const QString &path);
// The update feed's address: the options' "checkupdate/url", or the maker's feed when empty.
QString checkUpdateUrl();
bool openGLEnabled();

// The sixteen supported languages and their web codes; a new map at every call.
QMap<QLocale::Language, QString> languageCodeMap();
QLocale::Language systemUiLanguage();
// The supported language the interface speaks for a "language" setting: the chosen one, or the
// system's when none is chosen (0, or a value that is no language); English, whose catalogue
// loads for every language without one of its own, when that one is not supported.
QLocale::Language languageInUse(int languageSetting);
// The language's own name for itself; "English" for English and every language not supported.
QString languageNativeName(QLocale::Language language);

// Registry-backed on other systems; there is nothing to read here, so it is empty.
QString displayAdapterDescription();
double fitSizeInRect(const QSize &size, const QRect &rect, double *width, double *height);
void scaleSizeToFit(int &width, int &height, int maxWidth, int maxHeight);
double scaleSizeToCover(int &width, int &height, int maxWidth, int maxHeight, bool allowEnlarge);
