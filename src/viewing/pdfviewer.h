#pragma once

#include "model/documents/pdfcheck.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QThreadPool;

// The PDF view of the document view: the pages of one file as a continuously scrolling column,
// black around them, opened with the whole page in view. It asks for the password of a locked
// file itself.
//
// A file is read and vetted by the PDF check on a thread of the view's own, never on the GUI
// thread (the check may take its whole time limit on a hostile file); the PDF library then gets
// exactly the bytes the check passed, so a file swapped since is not what opens.
//
// The password prompt and the wrong-password warning are modal, so they never run inside a
// signal of the document: they are queued, and each checks on its return that the document it
// was asked for is still the one shown. A document is deleted later, never under its own signal.
class PdfViewer : public QPdfView
{
    Q_OBJECT

public:
    // Asks for a password; no value when the user cancels.
    using PasswordPrompt = std::function<std::optional<QString>(QWidget *parent)>;
    // Tells the user about a wrong password.
    using WarningPresenter = std::function<void(QWidget *parent, const QString &text)>;

    explicit PdfViewer(QWidget *parent = nullptr);
    ~PdfViewer() override;

    // Closes the current document and starts opening the file in its place; loadFinished tells
    // how it went, unless another load or closeDocument came first. A file the PDF check
    // refuses (damaged, hanging the PDF library, missing, not a regular file) is not opened;
    // the view stays empty.
    void load(const QString &path);
    // Shows nothing; the document is deleted once control returns to the event loop. A load
    // still being checked is dropped.
    void closeDocument();
    // A load has been asked for and its check has not answered yet.
    bool isLoading() const;
    // The file given to the last load.
    QString path() const;

    // The prompt and the warning default to modal dialogs; tests put their own in.
    void setPasswordPrompt(PasswordPrompt prompt);
    void setWarningPresenter(WarningPresenter presenter);

    // Down, Up, Page Down, Page Up, Home and End (without modifiers) scroll the pages while a
    // document is open: true when the key did.
    bool scrollForKey(const QKeyEvent *event);

public slots:
    void fitToPage();
    void fitToActualSize();

signals:
    // Declared for callers that connect to it; the view asks for passwords itself.
    void needPassword();
    // The file of the last load was opened (None), is locked (IncorrectPassword; the view
    // asks for the password) or was refused.
    void loadFinished(QPdfDocument::Error error);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // The scrolling keys act here; every other key goes on to the document view.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onChecked(quint64 serial, const QString &path, PdfCheck::Vetted vetted);
    void onStatusChanged(QPdfDocument::Status status);
    void onPasswordRequired();
    void askPassword(QPointer<QPdfDocument> document);
    void warnWrongPassword(QPointer<QPdfDocument> document);
    bool isCurrent(const QPointer<QPdfDocument> &document) const;

    QPdfDocument *m_document = nullptr;
    // The bytes the document was opened from, a child of the document: the library reads them
    // for as long as the document lives.
    QPointer<QBuffer> m_source;
    QString m_path;
    // Counts loads and closes: a check's answer is taken only for the newest load.
    quint64 m_serial = 0;
    bool m_loading = false;
    // Set while the view loads the document with a password itself: the document's own
    // requests for a password during those loads are answered by the view.
    bool m_tryingPassword = false;
    PasswordPrompt m_prompt;
    WarningPresenter m_warning;
    // Where files are read and checked.
    const std::unique_ptr<QThreadPool> m_pool;
};
