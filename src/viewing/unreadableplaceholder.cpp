#include "viewing/unreadableplaceholder.h"

#include "widgets/iconwidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kIconSide = 72;
// The line wraps rather than running past the sides of a narrow window.
constexpr int kTextMaxWidth = 560;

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
    m_label->setMaximumWidth(kTextMaxWidth);
    m_label->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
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
