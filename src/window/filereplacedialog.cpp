/*
 * Shows the name-clash question from a Designer form and records which button closed it. Callers
 * set the source, destination, mode and multi flag before exec(), then read getResult(). Each
 * button slot stores a FileReplaceResult and closes the dialog. Closing through the window frame
 * leaves the default result with every field false.
 */
#include "window/filereplacedialog.h"

#include "ui_filereplacedialog.h"

FileReplaceDialog::FileReplaceDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::FileReplaceDialog)
{
    m_ui->setupUi(this);
    // Only a caller with several items offers to apply the answer to the rest.
    m_ui->applyAllCheckBox->setVisible(m_multiple);
    connect(m_ui->yesButton, &QPushButton::clicked, this, &FileReplaceDialog::onYesClicked);
    connect(m_ui->noButton, &QPushButton::clicked, this, &FileReplaceDialog::onNoClicked);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &FileReplaceDialog::onCancelClicked);
}

FileReplaceDialog::~FileReplaceDialog()
{
    delete m_ui;
}

QString FileReplaceDialog::titleForMode(int mode)
{
    switch (mode) {
    case FileExists: return tr("File already exists");
    case DirectoryExists: return tr("Directory already exists");
    // FolderInTheWay, FileInTheWay and any unknown mode share this generic title.
    default: return tr("Destination already exists");
    }
}

QString FileReplaceDialog::questionForMode(int mode)
{
    switch (mode) {
    case FileExists: return tr("Replace destination file?");
    case DirectoryExists: return tr("Merge directories?");
    case FileInTheWay: return tr("There is a file with that name. Replace?");
    // This covers FolderInTheWay and any value outside the enum.
    default: return tr("There is a folder with that name. Replace?");
    }
}

void FileReplaceDialog::setSource(const QString &path)
{
    m_ui->srcLabel->setText(path);
}

void FileReplaceDialog::setDestination(const QString &path)
{
    m_ui->dstLabel->setText(path);
}

void FileReplaceDialog::setMode(int mode)
{
    setWindowTitle(titleForMode(mode));
    m_ui->titleLabel->setText(questionForMode(mode));
}

void FileReplaceDialog::setMulti(bool multiple)
{
    m_multiple = multiple;
    m_ui->applyAllCheckBox->setVisible(multiple);
}

FileReplaceResult FileReplaceDialog::getResult() const
{
    return m_result;
}

void FileReplaceDialog::onYesClicked()
{
    // A hidden box cannot have been ticked by the user: one item never applies to all.
    m_result = {true, m_multiple && m_ui->applyAllCheckBox->isChecked(), false};
    // close() ends exec() with QDialog::Rejected for every button, so only getResult() tells the
    // answers apart.
    close();
}

void FileReplaceDialog::onNoClicked()
{
    m_result = {false, m_multiple && m_ui->applyAllCheckBox->isChecked(), false};
    close();
}

void FileReplaceDialog::onCancelClicked()
{
    // Cancel ignores the checkbox; all stays false even when the box is ticked.
    m_result = {false, false, true};
    close();
}
