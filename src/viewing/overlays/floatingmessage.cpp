#include "viewing/overlays/floatingmessage.h"

#include "widgets/floatingwidgetcontainer.h"

#include "ui_floatingmessage.h"

#include <QMouseEvent>
#include <QTextBoundaryFinder>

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
    // A long message (a save naming what it kept and left out) stays long enough to be read, and
    // no longer than a reader needs for a few lines.
    m_duration = text.size() > kLongText
                     ? qMax(duration, int(qMin<qsizetype>(text.size(), kLongestDuration / kMillisecondsPerCharacter))
                                          * kMillisecondsPerCharacter)
                     : duration;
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

namespace {

// How much of word, from its start, fits in width pixels: whole characters as the reader sees
// them (an accented letter or an emoji is never split), at least one.
qsizetype fittingStart(const QString &word, const QFontMetrics &metrics, int width)
{
    QList<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary())
        ends << at;
    // The longest start that fits, by halving: a long name costs a few measurements per line.
    qsizetype low = 0;
    qsizetype high = ends.size() - 1;
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(word.left(ends.at(middle))) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return ends.isEmpty() ? word.size() : ends.at(low);
}

} // namespace

QString FloatingMessage::wrapped(const QString &text, const QFontMetrics &metrics, int width)
{
    if (width <= 0)
        return text;
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // A word wider than a whole line (a long file name, a path) breaks where the line ends.
            QString rest = word;
            while (rest.size() > 1 && metrics.horizontalAdvance(rest) > width) {
                const qsizetype cut = fittingStart(rest, metrics, width);
                if (cut >= rest.size())
                    break;
                lines << rest.left(cut);
                rest = rest.mid(cut);
            }
            line = rest;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

void FloatingMessage::setText(const QString &text)
{
    // A line wider than the window would run off both its sides: it breaks between words.
    m_text = text;
    const int width = containerSize().width() * 4 / 5;
    m_ui->textLabel->setText(wrapped(text, m_ui->textLabel->fontMetrics(), width));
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
