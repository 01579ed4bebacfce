/*
 * Builds addresses of the product's web pages. The constructor registers the page paths for this
 * application's product id, and address() joins the site base for the owner's link language with
 * one of those paths.
 */
#include "core/weblinks.h"

#include "core/kvenv.h"

WebLinks::WebLinks(const KVEnv *owner, QLocale::Language language,
                   const QMap<QLocale::Language, QString> &languageCodes)
    : m_owner(owner)
    , m_language(language)
    , m_languageCodes(languageCodes)
{
    m_rows.insert(::productId(),
                  std::make_shared<ProductLinks>(ProductLinks{QStringLiteral("lumeno"),
                                                              QStringLiteral("lumeno/guide"),
                                                              QStringLiteral("faq/lumeno"),
                                                              QStringLiteral("support")}));
}

QString WebLinks::address(QString ProductLinks::*field) const
{
    QLocale::Language language = m_owner->linkLanguage();
    // A language without a code falls back to English. For example, &ProductLinks::faq then gives
    // the English site base followed by faq/lumeno.
    if (!m_languageCodes.contains(language))
        language = QLocale::English;
    const QString code = m_languageCodes.value(language, QStringLiteral("en"));
    const auto row = m_rows.value(m_owner->productId());
    // Only this product's row exists; another id has no pages and gives the site base alone.
    const QString page = row ? (*row).*field : QString();
    return QStringLiteral("%1%2").arg(KVEnv::siteBase(code), page);
}
