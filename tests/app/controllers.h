/*
 * Gathers the edit, file, print and compare controllers over one DirectoryModel and the two fakes,
 * so a test can drive commands by name and then read what was recorded. show puts a folder and
 * either a document or the folder page in front. run maps a table's command string to one
 * controller call, and runSave adds the two saves that carry a rectangle or a name. Call show
 * before run, because the controllers read the current file and selection from the fake document.
 */
#pragma once

#include "app/comparecontroller.h"
#include "app/editcontroller.h"
#include "app/filecommands.h"
#include "app/printcontroller.h"
#include "model/directorymodel.h"
#include "model/documents/imagestatic.h"
#include "controllerfakes.h"

#include <QObject>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

// The commands' controllers over one model and the two fakes: no window and no Core.
struct Controllers {
    // Members are built in declaration order, so the model must come before the fake document and
    // the controllers that take its address; they are destroyed before it.
    DirectoryModel model;
    FakeDocument document{&model};
    FakePrompts prompts;
    // This is the object FileCommands is built with, and a drag that FileCommands starts reports
    // it as the drag's source.
    QObject owner;
    EditController edits{&model, &document, &prompts};
    FileCommands files{&owner, &model, &document, &prompts};
    PrintController print{&model, &document, &prompts};
    CompareController compare{&document, &prompts};

    // Sets up what is in front: "open:NAME" shows that file of folder, "page:A,B" the folder
    // page with those items selected, "none" the document view of folder with no file current.
    bool show(const QString &folder, const QString &setup)
    {
        // For example, "page:a.png,b.png" gives how "page" and names "a.png,b.png". "none" has no
        // colon, so names is empty and it falls through to the last branch.
        const QString how = setup.section(QLatin1Char(':'), 0, 0);
        const QString names = setup.section(QLatin1Char(':'), 1);
        if (how == QLatin1String("open"))
            return document.open(folder + QLatin1Char('/') + names);
        if (how == QLatin1String("page")) {
            QStringList paths;
            // Skipping empty parts makes "page:" a folder page with nothing selected, not a
            // selection holding the folder path plus "/".
            for (const QString &name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
                paths << folder + QLatin1Char('/') + name;
            return document.select(folder, paths);
        }
        return model.openDirectory(folder);
    }

    // Runs a command by the name the tables give it.
    void run(const QString &command)
    {
        // "crop:5,5,20,10" gives the argument "5,5,20,10", and splitting on 'x' or ',' yields 5,
        // 5, 20, 10. For "resize:20x10" it yields 20 and 10.
        const QString argument = command.section(QLatin1Char(':'), 1);
        const QStringList numbers = argument.split(QRegularExpression(QStringLiteral("[x,]")));
        // A missing or non-numeric part reads as 0, so a command without a colon still parses
        // harmlessly before it is matched by name.
        const auto number = [&numbers](int i) { return numbers.value(i).toInt(); };
        if (command == QLatin1String("rotateLeft"))
            edits.rotateLeft();
        else if (command == QLatin1String("rotateRight"))
            edits.rotateRight();
        else if (command == QLatin1String("flipH"))
            edits.flipH();
        else if (command == QLatin1String("flipV"))
            edits.flipV();
        else if (command == QLatin1String("crop tool"))
            edits.toggleCropPanel();
        else if (command == QLatin1String("resize dialog"))
            edits.showResizeDialog();
        else if (command.startsWith(QLatin1String("resize:")))
            edits.resize(QSize(number(0), number(1)));
        else if (command.startsWith(QLatin1String("crop:")))
            edits.crop(QRect(number(0), number(1), number(2), number(3)));
        else if (command == QLatin1String("save"))
            edits.saveCurrentFile();
        else if (command == QLatin1String("save as dialog"))
            edits.requestSavePath();
        else if (command == QLatin1String("print"))
            print.print();
        else if (command == QLatin1String("compare"))
            compare.compare();
        else if (command == QLatin1String("delete"))
            files.removePermanent();
        else if (command == QLatin1String("trash"))
            files.moveToTrash();
        else if (command == QLatin1String("rename box"))
            files.showRenameDialog();
        else if (command.startsWith(QLatin1String("rename:")))
            files.renameCurrentFile(argument);
        else
            QFAIL(qPrintable(QStringLiteral("no such command: ") + command));
    }

    // The same, and the saves of the tables: "crop and save:X,Y,W,H", "save as:NAME" (in
    // folder).
    void runSave(const QString &command, const QString &folder)
    {
        if (command.startsWith(QLatin1String("crop and save:"))) {
            const QStringList n = command.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
            // This indexes n directly, so the command must hold at least four comma-separated
            // numbers.
            edits.cropAndSave(QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()));
        } else if (command.startsWith(QLatin1String("save as:"))) {
            edits.saveCurrentFileAs(folder + QLatin1Char('/') + command.section(QLatin1Char(':'), 1));
        } else {
            run(command);
        }
    }

    std::shared_ptr<ImageStatic> stillOf(const QString &path)
    {
        // The result is null when the model's document for path is not an ImageStatic, such as a
        // video or a PDF.
        return std::dynamic_pointer_cast<ImageStatic>(model.fetchImage(path));
    }
};
