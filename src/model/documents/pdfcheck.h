#pragma once

#include <QSizeF>
#include <QString>

// Opens a PDF file in a helper process before the program opens it itself. The PDF library can
// loop for ever on a hostile file (a page tree that contains itself), and it does all its work
// behind one process-wide lock, so a single such file opened in-process would hold a pool thread
// for good, stop every later PDF and keep the program from quitting. The helper,
// korvanelumeno-pdfcheck beside the program, does what the program is about to do (open the
// file, measure and draw its first page) under a time limit and is killed when it runs out.
// Only a file the helper passed may be opened in-process; without the helper no PDF opens.
class PdfCheck
{
public:
    enum class Status {
        Ok,             // opens and draws its first page: safe to open in-process
        PasswordNeeded, // locked by a password
        Damaged,        // the PDF library refuses it
        TimedOut,       // the helper ran out of time and was killed
        Failed,         // no answer: the helper is missing, crashed or said something else
    };

    struct Result {
        Status status = Status::Failed;
        int pageCount = 0;    // when Ok
        QSizeF firstPageSize; // when Ok, in points
    };

    // How long the helper may take, start included.
    static constexpr int kDefaultTimeLimitMs = 10000;

    // Runs the helper on path. Blocks for at most the time limit, plus a short wait for a
    // killed helper to go. A file that ran out of time once is refused at once, without a
    // helper, until its size or times change. Every outcome but Ok, PasswordNeeded and Damaged
    // is logged. Safe on any thread started by Qt.
    static Result check(const QString &path);

    // Where the helper is looked for: beside the running program.
    static QString helperPath();

    // For tests: a shorter time limit, or another helper program (a missing one). A limit of
    // 0 or less and an empty path restore the defaults.
    static void setTimeLimit(int milliseconds);
    static int timeLimit();
    static void setHelperPath(const QString &path);
};
