#pragma once

#include <QMetaType>
#include <QPixmap>
#include <QString>

#include <memory>

// One finished picture for one cell of a thumbnail view, with the title and the information
// line drawn under it. Made once and never changed, so it can be handed between threads and
// shared by several views.
class Thumbnail
{
public:
    Thumbnail(const QString &name, const QString &label, int size, std::shared_ptr<QPixmap> pixmap);

    QString name() const { return m_name; }
    // Source dimensions ("1920x1080"), a page count, "Folder" or empty.
    QString label() const { return m_label; }
    std::shared_ptr<QPixmap> pixmap() const { return m_pixmap; }
    // The edge length the thumbnail was made for; views compare it with the size they draw at.
    int size() const { return m_size; }
    bool hasAlphaChannel() const { return m_hasAlphaChannel; }

private:
    QString m_name;
    QString m_label;
    int m_size;
    std::shared_ptr<QPixmap> m_pixmap;
    bool m_hasAlphaChannel;
};

Q_DECLARE_METATYPE(std::shared_ptr<Thumbnail>)
