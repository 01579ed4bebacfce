#pragma once

#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The PDF view of the document view: the pages of one file as a continuously scrolling column,
// black around them, opened with the whole page in view. It asks for the password of a locked
// file itself.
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

    // Opens the file in place of the current document. A file the PDF check refuses (damaged,
    // hanging the PDF library, missing) is not opened; the view stays empty.
    QPdfDocument::Error load(const QString &path);
    // Shows nothing; the document is deleted once control returns to the event loop.
    void closeDocument();
    // The file given to the last load.
    QString path() const;

    // The prompt and the warning default to modal dialogs; tests put their own in.
    void setPasswordPrompt(PasswordPrompt prompt);
    void setWarningPresenter(WarningPresenter presenter);

public slots:
    void fitToPage();
    void fitToActualSize();

signals:
    // Declared for callers that connect to it; the view asks for passwords itself.
    void needPassword();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onStatusChanged(QPdfDocument::Status status);
    void onPasswordRequired();
    void askPassword(QPointer<QPdfDocument> document);
    void warnWrongPassword(QPointer<QPdfDocument> document);
    bool isCurrent(const QPointer<QPdfDocument> &document) const;

    QPdfDocument *m_document = nullptr;
    QString m_path;
    // Set while the view loads the document with a password itself: the document's own
    // requests for a password during those loads are answered by the view.
    bool m_tryingPassword = false;
    PasswordPrompt m_prompt;
    WarningPresenter m_warning;
};
