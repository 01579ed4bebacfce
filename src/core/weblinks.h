#pragma once

#include <QLocale>
#include <QMap>
#include <QString>

#include <memory>

class KVEnv;

// The pages of one product, each a path under a web-site base (no leading "/").
struct ProductLinks {
    QString page;
    QString guide;
    QString faq;
    QString support;
};

// The link table of the application environment: the language the help pages follow and the
// pages of each product by product id.
class WebLinks
{
public:
    WebLinks(const KVEnv *owner, QLocale::Language language,
             const QMap<QLocale::Language, QString> &languageCodes);

    QLocale::Language language() const { return m_language; }
    void setLanguage(QLocale::Language language) { m_language = language; }

    // The address of one page of the owner's product in the link language.
    QString address(QString ProductLinks::*field) const;

private:
    const KVEnv *m_owner = nullptr;
    QLocale::Language m_language = QLocale::AnyLanguage;
    QMap<QLocale::Language, QString> m_languageCodes;
    QMap<int, std::shared_ptr<ProductLinks>> m_rows;
};
