#include "widgets/checkboxwordwrap.h"

#include "widgets/clickablelabel.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget *parent)
    : QCheckBox(parent)
    , m_layout(new QHBoxLayout(this))
    , m_label(new ClickableLabel(this))
{
    init();
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString &text, QWidget *parent)
    : QCheckBox(parent)
    , m_layout(new QHBoxLayout(this))
    , m_label(new ClickableLabel(text, this))
{
    init();
}

void CheckBoxWordWrap::init()
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_label);

    // The label covers the whole box; its text starts right of the indicator.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    m_label->setIndent(indicator + m_spacing);

    m_label->setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(m_label, &ClickableLabel::clicked, this, &CheckBoxWordWrap::labelIsClicked);
}

bool CheckBoxWordWrap::wordWrap() const
{
    return m_label->wordWrap();
}

void CheckBoxWordWrap::setWordWrap(bool on)
{
    m_label->setWordWrap(on);
}

QString CheckBoxWordWrap::text() const
{
    return m_label->text();
}

void CheckBoxWordWrap::setText(const QString &text)
{
    m_label->setText(text);
}

void CheckBoxWordWrap::labelIsClicked()
{
    // A press on the indicator reaches the box through the label, but the label keeps the
    // release: end the box's pressed look here, or it would stay sunken.
    if (isDown())
        setDown(false);
    setChecked(!isChecked());
}

QSize CheckBoxWordWrap::sizeHint() const
{
    QRect textArea = m_label->rect();
    textArea.setLeft(m_label->indent() + m_spacing);
    const QRect bounds = m_label->fontMetrics().boundingRect(
        textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, m_label->text());
    return QSize(QWidget::sizeHint().width(), bounds.height());
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The wrapped text may now need another height.
    updateGeometry();
}
