#pragma once

#include <sys/types.h>

// What a program that writes files needs from Linux to keep them: space asked for before a file
// is changed, writes that end in an error rather than the end of the program, and names that
// reach the disk as surely as contents do.

// A write past the size limit set on the program (ulimit -f) ends the program with SIGXFSZ
// unless that signal is ignored; ignored, the write fails with EFBIG, which the writer reports.
// Called before each write of a file (a cheap call), so that nothing that reset the signal's
// handler meanwhile lets a write end the program.
void ignoreFileSizeSignal();

// The largest file the limit set on this program lets it write, in bytes; -1 for no limit.
off_t fileSizeLimit();

// Asks the file system for the blocks the file open at fd needs to hold length bytes, without
// changing the file (its size and content stay): once that succeeds, writing that many bytes
// over it from its start finds the space. 0 on success, and where the file system cannot
// reserve space ahead (the write then finds out for itself); otherwise the errno (ENOSPC,
// EDQUOT, EFBIG). Refuses a length past fileSizeLimit() with EFBIG.
int reserveSpace(int fd, off_t length);

// Writes the entries of the folder open at folder (names made, renamed and removed there)
// through to the disk: a rename survives a power cut only once its folder is synced. Any
// descriptor of the folder will do, one opened with O_PATH too. Where this user may not read
// the folder, the whole file system is synced through name, a file in it. False with errno set
// when neither can be done.
bool syncFolder(int folder, const char *name);
