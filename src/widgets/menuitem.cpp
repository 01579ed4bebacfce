/*
 * Builds a menu row from an icon button, a caption label, a stretching spacer and a shortcut label
 * in one horizontal layout. Mouse presses and releases become calls to the overridable onPress and
 * onClick, and the events are then passed on to the base class.
 */
#include "widgets/menuitem.h"

#include "widgets/iconbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>

MenuItem::MenuItem(QWidget *parent)
    : QWidget(parent)
{
    m_icon = new IconButton(this);
    // Clicks on the icon count as clicks on the row.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon->setMinimumSize(26, 26);
    m_icon->setAccessibleName(QStringLiteral("MenuItemIcon"));

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setAccessibleName(QStringLiteral("MenuItemText"));

    m_shortcutLabel = new QLabel(this);
    m_shortcutLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_shortcutLabel->setAccessibleName(QStringLiteral("MenuItemShortcutLabel"));

    // The expanding spacer pushes the shortcut label to the right edge; the layout takes ownership
    // of the spacer once it is added.
    m_spacer = new QSpacerItem(8, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(6, 0, 9, 0);
    m_layout->setSpacing(3);
    m_layout->addWidget(m_icon);
    m_layout->addWidget(m_textLabel);
    m_layout->addSpacerItem(m_spacer);
    m_layout->addWidget(m_shortcutLabel);

    setAccessibleName(QStringLiteral("MenuItem"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void MenuItem::setText(const QString &text)
{
    m_textLabel->setText(text);
}

QString MenuItem::text() const
{
    return m_textLabel->text();
}

void MenuItem::setShortcutText(const QString &text)
{
    m_shortcutLabel->setText(text);
    adjustSize();
}

QString MenuItem::shortcutText() const
{
    return m_shortcutLabel->text();
}

void MenuItem::setIconPath(const QString &path)
{
    m_icon->setIconPath(path);
}

IconButton *MenuItem::iconButton() const
{
    return m_icon;
}

// Empty here for subclasses to override; it runs on every mouse release, whatever the button.
void MenuItem::onClick()
{
}

// Empty by default as well; it runs before the press reaches the base class.
void MenuItem::onPress()
{
}

void MenuItem::mousePressEvent(QMouseEvent *event)
{
    onPress();
    // Left unaccepted, so that the menu sees the press too.
    QWidget::mousePressEvent(event);
}

void MenuItem::mouseReleaseEvent(QMouseEvent *event)
{
    onClick();
    QWidget::mouseReleaseEvent(event);
}

void MenuItem::paintEvent(QPaintEvent *)
{
    // Drawing PE_Widget from the widget's own style option lets a style-sheet background apply to
    // this QWidget subclass.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
