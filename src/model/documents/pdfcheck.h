#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>

// Vets a PDF file in a helper process before the program opens it itself. The PDF library can
// loop for ever on a hostile file (a page tree that contains itself), and it does all its work
// behind one process-wide lock, so a single such file opened in-process would hold a pool thread
// for good, stop every later PDF and keep the program from quitting. The helper,
// korvanelumeno-pdfcheck beside the program, does what the program is about to do (open the
// document, measure and draw its first page) under a time limit and is killed when it runs out.
//
// The file is read once, and the helper and the PDF library get those same bytes: a file renamed
// over the checked one (a FIFO, a looping PDF) is never what the library opens. Only bytes the
// helper passed may be opened in-process; without the helper no PDF opens.
class PdfCheck
{
public:
    enum class Status {
        Ok,             // opens and draws its first page: safe to open in-process
        PasswordNeeded, // locked by a password
        Damaged,        // the PDF library refuses it
        TimedOut,       // the helper ran out of time and was killed
        Unreadable,     // missing, not a regular file, too large or unreadable: never checked
        Failed,         // no answer: the helper is missing, crashed or said something else
    };

    struct Result {
        Status status = Status::Failed;
        int pageCount = 0;    // when Ok
        QSizeF firstPageSize; // when Ok, in points
    };

    // The bytes of one read of a file and what the helper said of exactly those bytes.
    struct Vetted {
        Result result;
        QByteArray bytes; // empty when Unreadable
    };

    // How long the helper may take, start included.
    static constexpr int kDefaultTimeLimitMs = 10000;

    // Reads the regular file at path once (no larger than the image readers' allocation limit)
    // and has the helper check the bytes read, which it gets on its standard input. A path that
    // is not a regular file is Unreadable, unopened. A verdict is kept for each version of a file
    // (device, inode, size, change time): the loader, the view and the thumbnails share it, so a
    // version is checked once, and a caller that asks while it is being checked waits for that
    // check. Only Failed (the helper's own trouble) is not kept. Blocks for at most the time
    // limit, plus a short wait for a killed helper to go: never call it on the GUI thread.
    // Every outcome but Ok, PasswordNeeded, Damaged and a missing file is logged. Any thread.
    static Vetted open(const QString &path);
    // What open(path) says of the file.
    static Result check(const QString &path);

    // The program is shutting down: helpers running now are killed within a few milliseconds and
    // their checks end Failed (kept for nobody); later checks end Failed at once, without a
    // helper. The check threads are then free for the pools that wait for them. Any thread.
    static void shutDown();

    // Where the helper is looked for: beside the running program.
    static QString helperPath();

    // For tests: a shorter time limit, or another helper program (a missing one). A limit of
    // 0 or less and an empty path restore the defaults.
    static void setTimeLimit(int milliseconds);
    static int timeLimit();
    static void setHelperPath(const QString &path);
    // For tests: shutDown, and its undoing for the tests that follow.
    static void setShuttingDown(bool shuttingDown);
    // For tests: called by open, on its thread, once the verdict is known and before the bytes
    // are handed out, with the path opened (an empty function removes it).
    static void setAfterCheckHook(std::function<void(const QString &path)> hook);
};
