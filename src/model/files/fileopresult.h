#pragma once

#include <QMetaType>

// The outcome of one file operation. The numbers are fixed: callers store, compare and pass them
// through queued connections, and each has one fixed message (FileActions::resultMessage).
enum class FileOpResult : int {
    Success = 0,
    DestinationFileExists = 1,
    SourceNotWritable = 2,
    DestinationNotWritable = 3,
    SourceDoesNotExist = 4,
    DestinationDoesNotExist = 5,
    DirectoryNotEmpty = 6,
    NothingToDo = 7,
    OtherError = 8,
};

Q_DECLARE_METATYPE(FileOpResult)
