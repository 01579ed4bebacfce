/*
 * Builds a modal, frameless dialog from its Designer form around a BusySpinner and paints its own
 * rounded, translucent background. Escape is swallowed, so the keyboard cannot close it. Both
 * constructors share init and differ only in the background and spinner colours.
 */
#include "widgets/qwaitingdialog.h"

#include "widgets/busyspinner.h"
#include "ui_qwaitingdialog.h"

#include <QKeyEvent>
#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::QWaitingDialog)
    , m_background(34, 34, 34, 128)
{
    // By default the spinner is white on dark grey at alpha 128.
    init(Qt::white);
}

QWaitingDialog::QWaitingDialog(const QColor &background, const QColor &spinnerColor, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::QWaitingDialog)
    , m_background(background)
{
    init(spinnerColor);
}

void QWaitingDialog::init(const QColor &spinnerColor)
{
    m_ui->setupUi(this);
    m_ui->progressIndictor->setColor(spinnerColor);
    m_ui->progressIndictor->startAnimation();
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    // With a translucent background, the corners outside the rounded rectangle stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    // The spinner is stopped before the form struct is deleted; the widgets that setupUi made
    // belong to the dialog.
    m_ui->progressIndictor->stopAnimation();
    delete m_ui;
}

BusySpinner *QWaitingDialog::spinner() const
{
    return m_ui->progressIndictor;
}

void QWaitingDialog::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so that it ends before the base class paints. The pen is
        // transparent, so the 12-pixel-radius rectangle has no outline.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(m_background);
        painter.setPen(Qt::transparent);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12);
    }
    QDialog::paintEvent(event);
}

bool QWaitingDialog::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Swallowing Escape in ShortcutOverride as well keeps it from reaching shortcuts and
        // QDialog's own reject on Escape.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        break;
    default:
        break;
    }
    return QDialog::event(event);
}
