/*
 * Two single-shot timers shape the window's life. start() arms m_showTimer, whose timeout shows
 * the window unless a modal widget is up, in which case it waits another delay. setProgress stores
 * the newest numbers and redraws at once only while m_refreshTimer is idle; otherwise it marks
 * them pending for the timer's timeout. The current name is elided to the label's width and redone
 * on each resize, and reject() turns Cancel into a one-time cancelRequested.
 */
#include "window/transferprogressdialog.h"

#include "core/localetexts.h"
#include "widgets/busyspinner.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A transfer that ends sooner shows no window at all.
constexpr int kShowDelayMs = 500;
// The texts change at most this often: a person reads no faster.
constexpr int kRefreshMs = 100;

} // namespace

TransferProgressDialog::TransferProgressDialog(Kind kind, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_current(new QLabel(this))
    , m_done(new QLabel(this))
    , m_stopping(new QLabel(stoppingText(), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
    , m_spinner(new BusySpinner(this))
    , m_showTimer(new QTimer(this))
    , m_refreshTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("transferProgressDialog"));
    setWindowTitle(titleText(kind));
    // The user goes on working in the main window while files are copied.
    setModal(false);
    m_current->setObjectName(QStringLiteral("currentLabel"));
    m_done->setObjectName(QStringLiteral("doneLabel"));
    m_stopping->setObjectName(QStringLiteral("stoppingLabel"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Plain text, so a file name with markup characters shows as typed.
    m_current->setTextFormat(Qt::PlainText);
    // About 40 average characters wide, leaving the elided name some room.
    m_current->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    m_stopping->hide();
    m_spinner->setColor(palette().color(QPalette::WindowText));
    m_spinner->setFixedSize(m_spinner->sizeHint() * 1.5);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_current);
    texts->addWidget(m_done);
    texts->addWidget(m_stopping);
    auto *top = new QHBoxLayout;
    top->addWidget(m_spinner, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The window never shrinks below what the layout needs as the texts change.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    connect(m_cancel, &QPushButton::clicked, this, &TransferProgressDialog::reject);
    m_showTimer->setObjectName(QStringLiteral("showTimer"));
    m_showTimer->setSingleShot(true);
    m_showTimer->setInterval(kShowDelayMs);
    connect(m_showTimer, &QTimer::timeout, this, &TransferProgressDialog::showWhenFree);
    m_refreshTimer->setObjectName(QStringLiteral("refreshTimer"));
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshMs);
    // Texts are redrawn only if a report came during the interval; otherwise the timer stays
    // stopped and the next setProgress draws at once.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        if (m_progressPending)
            showProgress();
    });
    // Fills the labels with zero items and an empty name, so the window never shows blank.
    showTexts();
}

QString TransferProgressDialog::titleText(Kind kind)
{
    return kind == Kind::Copy ? tr("Copying") : tr("Moving");
}

QString TransferProgressDialog::doneText(int items, qint64 bytes)
{
    // %n picks the plural form for the item count.
    return tr("%n items done (%1)", nullptr, items).arg(isolatedText(dataSizeText(bytes)));
}

QString TransferProgressDialog::currentText(Kind kind, const QString &name)
{
    return kind == Kind::Copy ? tr("Copying %1").arg(name) : tr("Moving %1").arg(name);
}

QString TransferProgressDialog::stoppingText()
{
    return tr("Stopping once the file in hand is complete…");
}

void TransferProgressDialog::start()
{
    m_spinner->startAnimation();
    m_showTimer->start();
}

void TransferProgressDialog::showWhenFree()
{
    // A question of the transfer (or anything else modal) is up: the window would cover it and
    // could not be used anyway.
    if (QApplication::activeModalWidget()) {
        // Tries again after another full delay, for as long as a modal widget is up.
        m_showTimer->start();
        return;
    }
    show();
}

void TransferProgressDialog::setProgress(int items, qint64 bytes, const QString &path)
{
    m_items = items;
    m_bytes = bytes;
    m_path = path;
    m_progressPending = true;
    if (!m_refreshTimer->isActive())
        showProgress();
}

void TransferProgressDialog::showProgress()
{
    showTexts();
    m_refreshTimer->start();
}

void TransferProgressDialog::showTexts()
{
    m_progressPending = false;
    // Only the last part of the path is shown; an empty path gives an empty name.
    m_currentName = QFileInfo(m_path).fileName();
    showCurrent();
    m_done->setText(doneText(m_items, m_bytes));
}

void TransferProgressDialog::showCurrent()
{
    // A long name is shortened in its middle, where it says least.
    const QString name = m_current->fontMetrics().elidedText(
        m_currentName, Qt::ElideMiddle,
        std::max(0, m_current->width() - m_current->fontMetrics().horizontalAdvance(currentText(m_kind, {}))));
    m_current->setText(currentText(m_kind, name));
    m_current->setToolTip(m_currentName);
}

void TransferProgressDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The label's new width changes the room for the name, so it is elided again.
    showCurrent();
}

void TransferProgressDialog::reject()
{
    // The window stays until the transfer has stopped.
    if (m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_cancel->setEnabled(false);
    m_stopping->show();
    emit cancelRequested();
}
