#pragma once

#include <QDialog>

namespace Ui {
class FileReplaceDialog;
}

// What kind of name clash the file-replace question is about. Any other value asks as
// FolderInTheWay does.
enum FileReplaceMode : int {
    FileExists = 0,      // a file of that name exists at the destination
    DirectoryExists = 1, // a folder meets a folder of its name
    FolderInTheWay = 2,  // a folder of that name is in the way of a file
    FileInTheWay = 3,    // a file of that name is in the way of a folder
};

// The answer to the file-replace question. Closing the dialog without a button sets nothing,
// which callers treat like "No" for this item only.
struct FileReplaceResult {
    bool yes = false;
    bool all = false; // "Apply to all" was ticked when Yes or No was pressed
    bool cancel = false;
};

// The modal question asked when a moved or copied item meets an entry of its name: the two
// paths, the question for the kind of clash, Yes, No, Cancel and, for several items,
// "Apply to all". It decides nothing; the caller reads the answer after exec().
class FileReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileReplaceDialog(QWidget *parent = nullptr);
    ~FileReplaceDialog() override;

    void setSource(const QString &path);
    void setDestination(const QString &path);
    void setMode(int mode);
    void setMulti(bool multiple);
    FileReplaceResult getResult() const;

    // The window title and the question for a mode.
    static QString titleForMode(int mode);
    static QString questionForMode(int mode);

private slots:
    void onYesClicked();
    void onNoClicked();
    void onCancelClicked();

private:
    Ui::FileReplaceDialog *m_ui;
    bool m_multiple = false;
    FileReplaceResult m_result;
};
