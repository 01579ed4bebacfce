#include "viewing/unreadableplaceholder.h"

#include "core/settings.h"
#include "widgets/iconwidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kIconSide = 72;
// The line keeps clear of the sides of the view and wraps within them.
constexpr int kTextMargin = 40;

} // namespace

UnreadablePlaceholder::UnreadablePlaceholder(QWidget *parent)
    : QWidget(parent)
    , m_icon(new IconWidget(this))
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("unreadablePlaceholder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    m_icon->setIconPath(QStringLiteral(":/res/icons/common/other/loading-error72.png"));
    m_icon->setFixedSize(kIconSide, kIconSide);
    m_label->setObjectName(QStringLiteral("unreadableText"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    // In the colour of the sign, which the colour scheme makes stand out from the view.
    m_label->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: %1; }")
                               .arg(Settings::instance()->colorScheme().icons.name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    layout->addStretch(1);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    // The whole width of the view, so that the wrapped lines get the height they need.
    layout->addWidget(m_label);
    layout->addStretch(1);
}

void UnreadablePlaceholder::setText(const QString &text)
{
    m_label->setText(text);
}

QString UnreadablePlaceholder::text() const
{
    return m_label->text();
}
