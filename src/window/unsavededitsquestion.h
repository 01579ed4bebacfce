#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What the user wants done with unsaved edits that are about to be dropped.
enum class UnsavedEditsAnswer {
    Save,    // write each edit over its file, then go on
    Discard, // drop the edits, then go on
    Cancel,  // keep everything as it is: nothing goes on
};

// The question asked before the program would drop pictures that hold unsaved edits (another
// folder opened, the folder or the picture read anew, quitting): Save, Discard or Cancel.
class UnsavedEditsQuestion
{
    Q_DECLARE_TR_FUNCTIONS(UnsavedEditsQuestion)

public:
    // Asks about the named files (names, not paths); the window's dialog by default.
    using Prompt = std::function<UnsavedEditsAnswer(QWidget *parent, const QStringList &fileNames)>;

    static QString title();
    // The question for the named files: one file by its name, several by their count and the
    // first few names.
    static QString text(const QStringList &fileNames);
    // The modal message box; closing it without a button (Escape) cancels.
    static UnsavedEditsAnswer askWithDialog(QWidget *parent, const QStringList &fileNames);
};
