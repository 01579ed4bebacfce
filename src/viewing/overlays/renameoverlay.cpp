/*
 * Builds the rename box from its designed form and checks a typed name against the rules a file
 * name must keep. A refused name gets its reason shown under the edit; an accepted one hides the
 * box and is emitted. setName stores the current name, which Cancel and Escape put back into the
 * edit, and showing the box selects the part before the last dot. Any edit clears a refusal shown
 * earlier.
 */
#include "viewing/overlays/renameoverlay.h"

#include "widgets/floatingwidgetcontainer.h"

#include "viewing/logging.h"
#include "ui_renameoverlay.h"

#include <QKeyEvent>
#include <QTimer>

namespace {
// The longest name, in bytes of its UTF-8 form, that Linux file systems take.
constexpr int maxNameBytes = 255;
} // namespace

RenameOverlay::RenameOverlay(FloatingWidgetContainer *parent)
    : OverlayWidget(parent)
    , m_ui(new Ui::RenameOverlay)
{
    m_ui->setupUi(this);
    m_ui->headerIcon->setIconPath(QStringLiteral(":res/icons/common/overlay/edit16.png"));
    m_ui->closeButton->setIconPath(QStringLiteral(":res/icons/common/overlay/close-dim16.png"));
    m_ui->okButton->setHighlighted(true);
    // The box's background is dark whatever the colour scheme; a refusal must stand out on it.
    m_ui->refusalLabel->setStyleSheet(QStringLiteral("color:#ff9e80"));
    // Hidden until a name is refused; refusalText reads as empty in this state.
    m_ui->refusalLabel->hide();

    connect(m_ui->okButton, &QPushButton::clicked, this, &RenameOverlay::rename);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &RenameOverlay::onCancel);
    connect(m_ui->closeButton, &IconButton::clicked, this, &RenameOverlay::hide);
    // An edit makes an earlier refusal out of date.
    connect(m_ui->fileName, &QLineEdit::textEdited, this, [this] { showRefusal(QString()); });

    setPosition(FloatingWidgetPosition::Center);
    setAcceptKeyboardFocus(true);
    hide();
    if (parent)
        setContainerSize(parent->size());
}

RenameOverlay::~RenameOverlay()
{
    delete m_ui;
}

QString RenameOverlay::refusalReason(const QString &name)
{
    // The checks run in this order and the first that fails gives the reason.
    if (name.contains(QLatin1Char('/')))
        return tr("A file name cannot contain \"/\".");
    if (name.contains(QChar(0)))
        return tr("A file name cannot contain a null character.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return tr("\".\" and \"..\" name folders, not files.");
    // The limit counts UTF-8 bytes, not characters: 128 copies of "é" take 256 bytes and are
    // refused.
    if (name.toUtf8().size() > maxNameBytes)
        return tr("The name is too long.");
    return QString();
}

QLineEdit *RenameOverlay::lineEdit() const
{
    return m_ui->fileName;
}

QString RenameOverlay::refusalText() const
{
    return m_ui->refusalLabel->isHidden() ? QString() : m_ui->refusalLabel->text();
}

void RenameOverlay::setName(const QString &name)
{
    m_ui->fileName->setText(name);
    m_currentName = name;
    showRefusal(QString());
    selectBaseName();
}

void RenameOverlay::selectBaseName()
{
    // "photo.jpg" selects "photo" and "a.tar.gz" selects "a.tar"; ".bashrc" has its dot at 0 and
    // selects nothing; a name without a dot gets the cursor at its start.
    const int dot = m_ui->fileName->text().lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        m_ui->fileName->deselect();
        m_ui->fileName->setCursorPosition(0);
        return;
    }
    m_ui->fileName->setSelection(0, dot);
}

void RenameOverlay::setVisible(bool visible)
{
    // Only the change from hidden to shown reselects and refocuses. The focus call is tied to the
    // edit, so it is dropped if the edit is gone by the time it runs.
    if (visible && isHidden()) {
        selectBaseName();
        OverlayWidget::setVisible(true);
        QTimer::singleShot(0, m_ui->fileName, [edit = m_ui->fileName] { edit->setFocus(); });
        return;
    }
    OverlayWidget::setVisible(visible);
}

void RenameOverlay::showRefusal(const QString &reason)
{
    m_ui->refusalLabel->setText(reason);
    m_ui->refusalLabel->setHidden(reason.isEmpty());
    // Activating the layout first makes the label's new visibility count before
    // recalculateGeometry sizes and places the box again.
    if (layout())
        layout()->activate();
    recalculateGeometry();
}

void RenameOverlay::rename()
{
    const QString name = m_ui->fileName->text();
    // An empty name is dropped without a refusal, and the box stays open.
    if (name.isEmpty())
        return;
    const QString reason = refusalReason(name);
    if (!reason.isEmpty()) {
        qCWarning(lcViewing) << "Rename refused:" << reason;
        showRefusal(reason);
        return;
    }
    // Hidden before the signal, so a receiver already finds the box closed.
    hide();
    emit renameRequested(name);
}

void RenameOverlay::onCancel()
{
    hide();
    m_ui->fileName->setText(m_currentName);
    showRefusal(QString());
}

void RenameOverlay::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        onCancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        rename();
        break;
    default:
        event->ignore();
        break;
    }
}
