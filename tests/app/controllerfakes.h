#pragma once

#include "model/currentdocument.h"
#include "model/directorymodel.h"
#include "window/windowprompts.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Image;

// The current document and the selection as a test sets them, over a real model: what the
// commands call is recorded.
class FakeDocument : public CurrentDocument
{
public:
    explicit FakeDocument(DirectoryModel *model = nullptr)
        : m_model(model)
    {
    }

    QString current;
    bool folderPage = false;
    QStringList selection;
    bool shown = false;

    QStringList loaded;                        // loadPath, in order
    QList<std::shared_ptr<Image>> displayed;   // displayImage, in order
    int closes = 0;
    int infoUpdates = 0;

    // Opens the folder of file in the model and makes file the current document, loaded and
    // shown (a PDF is still loading when this returns).
    bool open(const QString &file)
    {
        const QString folder = QFileInfo(file).absolutePath();
        if (m_model->directoryPath() != folder && !m_model->openDirectory(folder))
            return false;
        m_model->load(file, false);
        current = file;
        shown = true;
        folderPage = false;
        return m_model->containsFile(file);
    }
    // The folder page of folder in front, with the given items selected.
    bool select(const QString &folder, const QStringList &paths)
    {
        if (m_model->directoryPath() != folder && !m_model->openDirectory(folder))
            return false;
        folderPage = true;
        selection = paths;
        return true;
    }

    QString currentFilePath() const override { return current; }
    bool folderPageShown() const override { return folderPage; }
    QStringList selectedPaths() const override { return selection; }
    bool documentShown() const override { return shown; }
    void loadPath(const QString &path) override { loaded << path; }
    void displayImage(const std::shared_ptr<Image> &document) override { displayed << document; }
    void closeImage() override { ++closes; }
    void updateInfoString() override { ++infoUpdates; }

private:
    DirectoryModel *m_model;
};

// The window's side as a test answers it: every message and question is recorded as
// "kind: text", and questions get the answers set beforehand.
class FakePrompts : public WindowPrompts
{
public:
    QStringList messages; // "info: ...", "success: ...", "error: ..."
    QStringList asked;    // "confirm: title: text", "replace: source -> destination",
                          // "unsaved: names", "save as: path", "resize: WxH", "rename box"

    bool confirmAnswer = false;
    // Runs once a confirmation is answered, before the answer goes back (another program at
    // work while the user answers).
    std::function<void()> afterConfirm;
    UnsavedEditsAnswer unsavedAnswer = UnsavedEditsAnswer::Cancel;
    FileReplaceResult replaceAnswer;

    bool cropPanel = false;
    int saveOverlayHides = 0;
    int previews = 0;
    int previewEnds = 0;
    bool repaintsHeld = false;
    QWidget *parent = nullptr;

    QString messageText() const { return messages.join(QLatin1Char('|')); }
    QStringList errors() const { return withPrefix(messages, QStringLiteral("error: ")); }

    void showMessage(const QString &text) override { messages << QStringLiteral("info: ") + text; }
    void showMessageSuccess(const QString &text) override
    {
        messages << QStringLiteral("success: ") + text;
    }
    void showError(const QString &text) override { messages << QStringLiteral("error: ") + text; }
    void showNote(const QString &text) override { asked << QStringLiteral("note: ") + text; }
    bool showConfirmation(const QString &title, const QString &text) override
    {
        asked << QStringLiteral("confirm: ") + title + QStringLiteral(": ") + text;
        if (afterConfirm)
            afterConfirm();
        return confirmAnswer;
    }
    FileReplaceResult showFileReplaceDialog(const QString &source, const QString &destination, int,
                                            bool) override
    {
        asked << QStringLiteral("replace: ") + source + QStringLiteral(" -> ") + destination;
        return replaceAnswer;
    }
    UnsavedEditsAnswer askAboutUnsavedEdits(const QStringList &fileNames) override
    {
        asked << QStringLiteral("unsaved: ") + fileNames.join(QLatin1Char(','));
        return unsavedAnswer;
    }
    void showSaveDialog(const QString &filePath) override
    {
        asked << QStringLiteral("save as: ") + filePath;
    }
    void showResizeDialog(QSize initialSize) override
    {
        asked << QStringLiteral("resize: %1x%2").arg(initialSize.width()).arg(initialSize.height());
    }
    void toggleRenameOverlay() override { asked << QStringLiteral("rename box"); }
    bool isCropPanelActive() const override { return cropPanel; }
    void triggerCropPanel() override { cropPanel = !cropPanel; }
    void hideSaveOverlay() override { ++saveOverlayHides; }
    bool previewTransform(const QTransform &) override
    {
        ++previews;
        return true;
    }
    void endTransformPreview() override { ++previewEnds; }
    void holdRepaints(bool hold) override { repaintsHeld = hold; }
    QWidget *dialogParent() override { return parent; }

private:
    static QStringList withPrefix(const QStringList &lines, const QString &prefix)
    {
        QStringList found;
        for (const QString &line : lines)
            if (line.startsWith(prefix))
                found << line.mid(prefix.size());
        return found;
    }
};
