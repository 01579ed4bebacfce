#pragma once

#include "window/filereplacedialog.h"
#include "window/unsavededitsquestion.h"

#include <QSize>
#include <QString>
#include <QStringList>

class QTransform;
class QWidget;

// The messages, questions and dialogs the window shows for the commands that act on files and
// pictures, and the state of its edit tools they read or set. The main window implements it;
// the commands see nothing else of the window. A question returns the user's answer; a dialog
// that leads to a command (save as, resize) hands its result back through the window's signals.
class WindowPrompts
{
public:
    virtual ~WindowPrompts() = default;

    // Messages that show for a while over the window.
    virtual void showMessage(const QString &text) = 0;
    virtual void showMessageSuccess(const QString &text) = 0;
    virtual void showError(const QString &text) = 0;
    // A message that stays until the user dismisses it, for one the window would otherwise
    // take away unread (it is about to close): the call returns once it is dismissed.
    virtual void showNote(const QString &text) = 0;

    // Questions: the answer is back when the call returns.
    virtual bool showConfirmation(const QString &title, const QString &text) = 0;
    // mode is a FileReplaceMode; multiple offers "Apply to all".
    virtual FileReplaceResult showFileReplaceDialog(const QString &source, const QString &destination,
                                                    int mode, bool multiple) = 0;
    // What to do with the unsaved edits of the named files before they would be dropped.
    virtual UnsavedEditsAnswer askAboutUnsavedEdits(const QStringList &fileNames) = 0;

    // Dialogs and boxes that lead to a further command.
    virtual void showSaveDialog(const QString &filePath) = 0;
    virtual void showResizeDialog(QSize initialSize) = 0;
    virtual void toggleRenameOverlay() = 0;

    // The edit tools.
    virtual bool isCropPanelActive() const = 0;
    virtual void triggerCropPanel() = 0;
    virtual void hideSaveOverlay() = 0;
    // Shows the picture turned or mirrored by turn at once, ahead of the edit; false when the
    // view cannot show it so.
    virtual bool previewTransform(const QTransform &turn) = 0;
    // Puts the picture back when no edited picture followed the preview.
    virtual void endTransformPreview() = 0;

    // While held, the window paints nothing (the shown document may close and come back).
    virtual void holdRepaints(bool hold) = 0;
    // The parent of the dialogs a command opens itself, and the screen they go on; may be null.
    virtual QWidget *dialogParent() = 0;
};
