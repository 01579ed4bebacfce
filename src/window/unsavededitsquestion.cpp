/*
 * Builds the title and text of the question asked before leaving pictures with unsaved edits, and
 * asks it in a modal warning box whose Save, Discard and Cancel map onto UnsavedEditsAnswer.
 */
#include "window/unsavededitsquestion.h"

#include <QMessageBox>

namespace {

// Names listed in the question; more are counted only.
constexpr int listedNames = 5;

} // namespace

QString UnsavedEditsQuestion::title()
{
    return tr("Unsaved edits");
}

QString UnsavedEditsQuestion::text(const QStringList &fileNames)
{
    // One name gets a sentence of its own; more are listed up to five, e.g. eight names list the
    // first five, then "and 3 more".
    if (fileNames.size() == 1)
        return tr("%1 has unsaved edits. Save them before going on?").arg(fileNames.first());
    QStringList shown = fileNames.mid(0, listedNames);
    if (fileNames.size() > listedNames)
        shown << tr("and %n more", nullptr, int(fileNames.size() - listedNames));
    return tr("%n pictures have unsaved edits: %1. Save them before going on?", nullptr,
              int(fileNames.size()))
        .arg(shown.join(QStringLiteral(", ")));
}

UnsavedEditsAnswer UnsavedEditsQuestion::askWithDialog(QWidget *parent, const QStringList &fileNames)
{
    QMessageBox box(parent);
    box.setWindowTitle(title());
    box.setText(text(fileNames));
    box.setInformativeText(tr("Discarded edits are lost."));
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.setModal(true);
    box.exec();
    // Anything that is neither Save nor Discard, including no clicked button at all, answers
    // Cancel, so closing the box never discards.
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked && clicked == box.button(QMessageBox::Save))
        return UnsavedEditsAnswer::Save;
    if (clicked && clicked == box.button(QMessageBox::Discard))
        return UnsavedEditsAnswer::Discard;
    return UnsavedEditsAnswer::Cancel;
}
