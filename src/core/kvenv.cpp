/*
 * Holds the process's product identity, its supported languages and a WebLinks object that builds
 * help-page addresses. Free functions beside it supply product constants, the working folder's
 * environment file, the update feed address, language choice and size fitting. kLanguages is the
 * one source of the language list; languageCodeMap, languageInUse and languageNativeName all read
 * it. KVEnv::instance builds the shared object from the free productId, productName and
 * languageCodeMap.
 */
#include "core/kvenv.h"

#include "core/logging.h"
#include "core/settings.h"
#include "core/weblinks.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QSettings>

#include <algorithm>

namespace {

// code is the web code handed out by languageCodeMap; languageNativeName decodes nativeName as
// UTF-8.
struct LanguageRow {
    QLocale::Language language;
    const char *code;
    const char *nativeName; // UTF-8
};

// In ascending enumerator order, the order of the Language menu.
constexpr LanguageRow kLanguages[] = {
    {QLocale::Arabic, "ar", "العربية"},
    {QLocale::Chinese, "zh-tw", "中文"},
    {QLocale::Danish, "da", "Dansk"},
    {QLocale::Dutch, "nl", "Nederlands"},
    {QLocale::English, "en", "English"},
    {QLocale::French, "fr", "Français"},
    {QLocale::German, "de", "Deutsch"},
    {QLocale::Greek, "el", "Ελληνικά"},
    {QLocale::Italian, "it", "Italiano"},
    {QLocale::Japanese, "ja", "日本語"},
    {QLocale::NorwegianBokmal, "no", "Norsk"},
    {QLocale::Portuguese, "pt", "Português"},
    {QLocale::Russian, "ru", "Русский"},
    {QLocale::Spanish, "es", "Español"},
    {QLocale::Swedish, "sv", "Svenska"},
    {QLocale::Turkish, "tr", "Türkçe"},
};

KVEnv *g_environment = nullptr;

// The row of a supported language; null for any other.
const LanguageRow *languageRow(QLocale::Language language)
{
    const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [language](const LanguageRow &r) { return r.language == language; });
    return row == std::end(kLanguages) ? nullptr : row;
}

} // namespace

KVEnv *KVEnv::instance()
{
    // The leading :: picks the free functions. An unqualified productId would name the non-static
    // member, which a static function cannot call.
    if (!g_environment)
        g_environment = new KVEnv(::productId(), ::productName(), languageCodeMap());
    return g_environment;
}

KVEnv::KVEnv(int id, const QString &name, const QMap<QLocale::Language, QString> &languageCodes,
             QObject *parent)
    : QObject(parent)
    , m_productId(id)
    , m_productName(name)
    , m_languageCodes(languageCodes)
    , m_links(std::make_unique<WebLinks>(this, QLocale::AnyLanguage, m_languageCodes))
{}

KVEnv::KVEnv(int id, const QString &name, QObject *parent)
    : KVEnv(id, name, languageCodeMap(), parent)
{}

// Defined here, where WebLinks is a complete type, because std::unique_ptr must see that type to
// delete the object.
KVEnv::~KVEnv() = default;

QString KVEnv::guideUrl() const
{
    return m_links->address(&ProductLinks::guide);
}

QString KVEnv::faqUrl() const
{
    return m_links->address(&ProductLinks::faq);
}

QString KVEnv::supportUrl() const
{
    return m_links->address(&ProductLinks::support);
}

QString KVEnv::productPageUrl() const
{
    return m_links->address(&ProductLinks::page);
}

void KVEnv::setLinkLanguage(QLocale::Language language)
{
    m_links->setLanguage(language);
}

QLocale::Language KVEnv::linkLanguage() const
{
    const QLocale::Language language = m_links->language();
    return language == QLocale::AnyLanguage ? QLocale().language() : language;
}

QString KVEnv::siteBase(const QString &code)
{
    if (code == QLatin1String("en"))
        return siteRoot();
    return QStringLiteral("https://%1.%2/").arg(code, makerDomain());
}

QString KVEnv::siteRoot()
{
    return makerSiteAddress() + QLatin1Char('/');
}

QString makerDomain()
{
    return QStringLiteral("korvane.example");
}

QString makerSiteAddress()
{
    return QStringLiteral("https://www.") + makerDomain();
}

QString productName()
{
    return QStringLiteral("Korvane Lumeno");
}

int productId()
{
    return 13;
}

int updateChannel()
{
    return 1;
}

QString copyrightText()
{
    return QStringLiteral("Copyright © %1 Korvane. All rights reserved.")
        .arg(QDate::currentDate().year());
}

QSettings *openEnvSettings(const QString &path)
{
    // Read from wherever the program was started: a FIFO there would hold up the start for
    // ever. Anything but a small regular file is passed over, and the defaults apply.
    const SmallFileRead check = readSmallRegularFile(path, Settings::kMaxFileBytes);
    // Only a refusal is passed over. For any other status QSettings opens the path, and a file
    // that does not exist reads as empty.
    if (check.status != SmallFileRead::Refused)
        return new QSettings(path, QSettings::IniFormat);
    qCWarning(lcCore).noquote() << "Ignoring" << QDir::current().filePath(path) << "-" << check.reason;
    // Never written: a name under which nothing can be read is as good as no file.
    return new QSettings(QStringLiteral("/dev/null/Settings.ini"), QSettings::IniFormat);
}

QSettings *envSettings()
{
    // A function-local static: the file is opened on the first call, and the same never-deleted
    // object is returned afterwards.
    static QSettings *settings = openEnvSettings(QStringLiteral("Settings.ini"));
    return settings;
}

QString checkUpdateUrl()
{
    // From the program's own options only: a "Settings.ini" in whatever folder the program is
    // started from must not be able to point the update check elsewhere.
    const QString url = Settings::instance()->updateFeedUrl().trimmed();
    if (!url.isEmpty())
        return url;
    return QStringLiteral("https://%1/update/update.json").arg(makerDomain());
}

bool openGLEnabled()
{
    // A missing key reads "1", so OpenGL stays on unless the file sets a value that converts to
    // false, such as "0" or "false".
    return envSettings()->value(QStringLiteral("opengl/on"), QStringLiteral("1")).toBool();
}

QMap<QLocale::Language, QString> languageCodeMap()
{
    QMap<QLocale::Language, QString> map;
    for (const LanguageRow &row : kLanguages)
        map.insert(row.language, QString::fromLatin1(row.code));
    return map;
}

QLocale::Language systemUiLanguage()
{
    return QLocale().language();
}

QLocale::Language languageInUse(int languageSetting)
{
    // Zero, negatives and values past QLocale::LastLanguage count as no choice. Example: 0 on a
    // system whose language is not in the table, say Korean, gives English.
    const bool chosen = languageSetting > 0 && languageSetting <= int(QLocale::LastLanguage);
    const QLocale::Language language = chosen ? QLocale::Language(languageSetting) : systemUiLanguage();
    return languageRow(language) ? language : QLocale::English;
}

QString languageNativeName(QLocale::Language language)
{
    const LanguageRow *row = languageRow(language);
    return row ? QString::fromUtf8(row->nativeName) : QStringLiteral("English");
}

QString displayAdapterDescription()
{
    return {};
}

double fitSizeInRect(const QSize &size, const QRect &rect, double *width, double *height)
{
    // The rectangle's edges count inclusively.
    const double rectWidth = rect.right() - rect.left() + 1;
    const double rectHeight = rect.bottom() - rect.top() + 1;
    double factor = 1.0;
    if ((size.width() > rectWidth || size.height() > rectHeight) && size.width() > 0
        && size.height() > 0)
        factor = qMin(rectWidth / size.width(), rectHeight / size.height());
    if (width)
        *width = size.width() * factor;
    if (height)
        *height = size.height() * factor;
    return factor;
}

void scaleSizeToFit(int &width, int &height, int maxWidth, int maxHeight)
{
    if (width == 0 || height == 0)
        return;
    // Scales up or down so both sides fit, rounding to nearest: 400×300 into 200×200 gives
    // min(0.667, 0.5) = 0.5, so 200×150. A zero side leaves both values untouched.
    const double factor = qMin(double(maxHeight) / height, double(maxWidth) / width);
    width = int(width * factor + 0.5);
    height = int(height * factor + 0.5);
}

double scaleSizeToCover(int &width, int &height, int maxWidth, int maxHeight, bool allowEnlarge)
{
    if (width == 0 || height == 0)
        return 0.0;
    // The larger ratio makes the size cover the box: 400×300 over 200×200 gives 0.667, so 267×200.
    // If enlarging is not allowed and factor ≥ 1, the size stays and 1.0 is returned. A zero side
    // returns 0.0 unchanged.
    const double factor = qMax(double(maxHeight) / height, double(maxWidth) / width);
    if (factor >= 1.0 && !allowEnlarge)
        return 1.0;
    width = int(width * factor + 0.5);
    height = int(height * factor + 0.5);
    return factor;
}
