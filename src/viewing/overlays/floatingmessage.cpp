#include "viewing/overlays/floatingmessage.h"

#include "widgets/floatingwidgetcontainer.h"

#include "ui_floatingmessage.h"

#include <QMouseEvent>

FloatingMessage::FloatingMessage(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::FloatingMessage)
    , m_hideTimer(new QTimer(this))
{
    m_ui->setupUi(this);
    m_hideTimer->setObjectName(QStringLiteral("hideTimer"));
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(m_duration);
    connect(m_hideTimer, &QTimer::timeout, this, &OverlayWidget::hideAnimated);

    m_ui->iconLabel->hide();
    m_ui->textLabel->setStyleSheet(QStringLiteral("color:white"));
    setFadeEnabled(true);
    setFadeDuration(300);
    setAccessibleName(QStringLiteral("FloatingMessage"));
    if (parent)
        setContainerSize(parent->size());
}

FloatingMessage::~FloatingMessage()
{
    delete m_ui;
}

QString FloatingMessage::iconPath(FloatingMessageIcon icon)
{
    switch (icon) {
    case IconDirectory: return QStringLiteral(":/res/icons/common/buttons/panel/folder16.png");
    case IconFirstItem: return QStringLiteral(":/res/icons/common/notifications/dir_start20.png");
    case IconLastItem: return QStringLiteral(":/res/icons/common/notifications/dir_end20.png");
    case IconSuccess: return QStringLiteral(":/res/icons/common/notifications/success16.png");
    default: return QString();
    }
}

void FloatingMessage::showMessage(const QString &text, FloatingMessageIcon icon, int duration)
{
    setPosition(FloatingWidgetPosition::Bottom);
    display(text, icon, duration);
}

void FloatingMessage::showMessageAt(const QString &text, FloatingWidgetPosition position,
                                    FloatingMessageIcon icon, int duration)
{
    setPosition(position);
    display(text, icon, duration);
}

void FloatingMessage::display(const QString &text, FloatingMessageIcon icon, int duration)
{
    m_duration = duration;
    const QString path = iconPath(icon);
    if (path.isEmpty()) {
        m_ui->iconLabel->hide();
    } else {
        m_ui->iconLabel->show();
        m_ui->iconLabel->setIconPath(path);
    }
    setText(text);
    show();
}

void FloatingMessage::setText(const QString &text)
{
    m_ui->textLabel->setText(text);
    m_ui->textLabel->setVisible(!text.isEmpty());
    // The bubble's size hint follows its content only once the layout has taken the change.
    if (layout())
        layout()->activate();
    recalculateGeometry();
    update();
}

void FloatingMessage::setVisible(bool visible)
{
    m_hideTimer->stop();
    OverlayWidget::setVisible(visible);
    if (visible) {
        m_hideTimer->setInterval(m_duration);
        m_hideTimer->start();
    }
}

void FloatingMessage::mousePressEvent(QMouseEvent *event)
{
    // A press on the bubble is neither an action of the window nor a click through to the view.
    event->accept();
}
