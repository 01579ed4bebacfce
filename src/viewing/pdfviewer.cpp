#include "viewing/pdfviewer.h"

#include "model/backgroundtask.h"
#include "viewing/logging.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QThreadPool>
#include <QWheelEvent>

namespace {

std::optional<QString> askWithDialog(QWidget *parent)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, PdfViewer::tr("Password"),
                                               PdfViewer::tr("Please input your password:"),
                                               QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

void warnWithDialog(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

} // namespace

PdfViewer::PdfViewer(QWidget *parent)
    : QPdfView(parent)
    , m_prompt(askWithDialog)
    , m_warning(warnWithDialog)
    , m_pool(std::make_unique<QThreadPool>())
{
    // A second thread, so that a file that makes the check run out of time does not hold up
    // the next one for that long.
    m_pool->setMaxThreadCount(2);
    setPageMode(PageMode::MultiPage);
    setAttribute(Qt::WA_MouseTracking);
    // The gap around the pages.
    QPalette gaps = palette();
    gaps.setBrush(QPalette::Dark, QColor(QStringLiteral("#242424")));
    setPalette(gaps);
    setStyleSheet(QStringLiteral("QAbstractScrollArea {background-color:black; border: none;}"));
    viewport()->setStyleSheet(QStringLiteral("background-color:black;"));
}

PdfViewer::~PdfViewer()
{
    // Checks not started are dropped; a running one ends within the check's time limit, and its
    // answer, posted to this object, goes with it.
    m_pool->clear();
    m_pool->waitForDone();
    // Nothing of the document's runs now (its prompt and warning are queued), so it can go at once.
    setDocument(nullptr);
    delete m_document;
}

void PdfViewer::load(const QString &path)
{
    closeDocument();
    m_path = path;
    m_loading = true;
    const quint64 serial = m_serial;
    // Checks of files shown before and not started yet are of no use any more.
    m_pool->clear();
    // The file is read and checked here, off the GUI thread: the PDF library can loop for ever
    // on a hostile file and would take the window with it.
    m_pool->start(new BackgroundTask(this, [this, serial, path]() -> BackgroundTask::Completion {
        auto vetted = std::make_shared<PdfCheck::Vetted>(PdfCheck::open(path));
        return [this, serial, path, vetted] { onChecked(serial, path, std::move(*vetted)); };
    }));
}

void PdfViewer::onChecked(quint64 serial, const QString &path, PdfCheck::Vetted vetted)
{
    if (serial != m_serial)
        return;
    m_loading = false;
    const PdfCheck::Status checked = vetted.result.status;
    if (checked == PdfCheck::Status::Unreadable) {
        qCWarning(lcViewing) << "PDF file not found or not readable:" << path;
        emit loadFinished(QPdfDocument::Error::FileNotFound);
        return;
    }
    if (checked != PdfCheck::Status::Ok && checked != PdfCheck::Status::PasswordNeeded) {
        qCWarning(lcViewing) << "PDF file refused by the check:" << path;
        emit loadFinished(checked == PdfCheck::Status::Damaged
                              ? QPdfDocument::Error::InvalidFileFormat
                              : QPdfDocument::Error::Unknown);
        return;
    }

    m_document = new QPdfDocument();
    // The very bytes the check passed, never the file again.
    m_source = new QBuffer(m_document);
    m_source->setData(vetted.bytes);
    m_source->open(QIODevice::ReadOnly);
    setDocument(m_document);
    connect(m_document, &QPdfDocument::statusChanged, this, &PdfViewer::onStatusChanged);
    connect(m_document, &QPdfDocument::passwordRequired, this, &PdfViewer::onPasswordRequired);
    m_document->load(m_source);
    const QPdfDocument::Error error = m_document->error();
    if (error != QPdfDocument::Error::None && error != QPdfDocument::Error::IncorrectPassword)
        qCWarning(lcViewing) << "PDF file could not be opened:" << path << error;
    emit loadFinished(error);
}

void PdfViewer::closeDocument()
{
    // A check still under way is answered to nobody.
    ++m_serial;
    m_loading = false;
    setDocument(nullptr);
    if (!m_document)
        return;
    disconnect(m_document, nullptr, this, nullptr);
    m_document->close();
    // A document may be closed while one of its own signals is being delivered.
    m_document->deleteLater();
    m_document = nullptr;
    m_source = nullptr;
}

bool PdfViewer::isLoading() const
{
    return m_loading;
}

QString PdfViewer::path() const
{
    return m_path;
}

void PdfViewer::setPasswordPrompt(PasswordPrompt prompt)
{
    m_prompt = prompt ? std::move(prompt) : PasswordPrompt(askWithDialog);
}

void PdfViewer::setWarningPresenter(WarningPresenter presenter)
{
    m_warning = presenter ? std::move(presenter) : WarningPresenter(warnWithDialog);
}

void PdfViewer::fitToPage()
{
    setZoomMode(ZoomMode::FitInView);
}

void PdfViewer::fitToActualSize()
{
    setZoomMode(ZoomMode::Custom);
    setZoomFactor(1.0);
}

void PdfViewer::mouseMoveEvent(QMouseEvent *event)
{
    // The document view opens its hover panels on moves over the pages too.
    event->ignore();
}

void PdfViewer::wheelEvent(QWheelEvent *event)
{
    QAbstractScrollArea::wheelEvent(event);
    // The wheel scrolls the pages and never reaches the window's wheel shortcuts (next file).
    event->accept();
}

bool PdfViewer::scrollForKey(const QKeyEvent *event)
{
    if (!document() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QAbstractSlider::SliderAction action;
    switch (event->key()) {
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    verticalScrollBar()->triggerAction(action);
    return true;
}

void PdfViewer::keyPressEvent(QKeyEvent *event)
{
    if (scrollForKey(event))
        event->accept();
    else
        event->ignore();
}

void PdfViewer::onStatusChanged(QPdfDocument::Status status)
{
    // The library reports a wrong password as soon as it meets a locked file, before anyone was
    // asked for one: that is no reason to warn, so only the view's own tries warn.
    if (status == QPdfDocument::Status::Ready) {
        setDocument(m_document);
        setZoomMode(ZoomMode::FitInView);
    }
}

void PdfViewer::onPasswordRequired()
{
    if (m_tryingPassword)
        return;
    QMetaObject::invokeMethod(
        this, [this, document = QPointer<QPdfDocument>(m_document)] { askPassword(document); },
        Qt::QueuedConnection);
}

bool PdfViewer::isCurrent(const QPointer<QPdfDocument> &document) const
{
    return document && document.data() == m_document;
}

void PdfViewer::askPassword(QPointer<QPdfDocument> document)
{
    if (!isCurrent(document))
        return;
    const QPointer<PdfViewer> self(this);
    const std::optional<QString> typed = m_prompt(this);
    // Another file may have been opened while the prompt was up, or the view closed.
    if (!self || !isCurrent(document) || !typed)
        return;

    // The password as typed first: blanks may be part of it. Then without the outer blanks.
    QStringList tries{*typed};
    if (typed->trimmed() != *typed)
        tries << typed->trimmed();
    QPdfDocument::Error error = QPdfDocument::Error::IncorrectPassword;
    m_tryingPassword = true;
    for (const QString &password : std::as_const(tries)) {
        document->setPassword(password);
        document->load(m_source);
        error = isCurrent(document) ? document->error() : QPdfDocument::Error::Unknown;
        if (!isCurrent(document) || error != QPdfDocument::Error::IncorrectPassword)
            break;
    }
    m_tryingPassword = false;
    if (!isCurrent(document))
        return;
    if (error == QPdfDocument::Error::IncorrectPassword) {
        QMetaObject::invokeMethod(
            this, [this, document] { warnWrongPassword(document); }, Qt::QueuedConnection);
    } else if (error != QPdfDocument::Error::None) {
        qCWarning(lcViewing) << "PDF file could not be opened with its password:" << m_path << error;
    }
}

void PdfViewer::warnWrongPassword(QPointer<QPdfDocument> document)
{
    if (!isCurrent(document))
        return;
    const QPointer<PdfViewer> self(this);
    m_warning(this, tr("The password is incorrect."));
    // The file stays locked: ask again, as the library does on every failed load.
    if (self && isCurrent(document))
        askPassword(document);
}
