#pragma once

#include "model/files/fileopresult.h"

#include <QList>
#include <QString>

// What a copy or move of files and folders really did: counts of what arrived at the
// destination, and every entry that failed or was left out, with the reason.
struct TransferReport {
    struct Issue {
        enum class Kind {
            Failed, // the entry could not be copied or moved
            Skipped, // left out on purpose: the user kept an existing file, a FIFO, a bad name
        };
        Kind kind = Kind::Failed;
        QString path; // the source entry, or for a kept aside file the name it waits under
        QString reason; // a sentence for the user, naming what stood in the way
        FileOpResult result = FileOpResult::OtherError;
    };

    // Entries that arrived complete at the destination. A folder counts once when it was
    // created there (its content counts on its own) or when a move took it over whole.
    int files = 0;
    int links = 0;
    int folders = 0;
    // Of files and links, those that replaced an existing entry of the same name.
    int replaced = 0;

    // The user cancelled (or the operation was cancelled): what was done stays done, every file
    // at the destination is complete, and everything not yet reached was left alone.
    bool cancelled = false;
    // Set when the whole operation was refused before anything was touched (a folder into
    // itself, a missing destination); the text names the folders involved.
    QString refusal;
    FileOpResult refusalResult = FileOpResult::Success;

    QList<Issue> issues;

    bool refused() const { return !refusal.isEmpty(); }
    // Everything asked for arrived, nothing was skipped, failed or cancelled.
    bool complete() const { return !refused() && !cancelled && issues.isEmpty(); }
    // Files, links and folders that arrived.
    int transferred() const { return files + links + folders; }
    int count(Issue::Kind kind) const
    {
        int n = 0;
        for (const Issue &issue : issues)
            n += issue.kind == kind ? 1 : 0;
        return n;
    }
};
