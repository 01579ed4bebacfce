#pragma once

#include <QString>

// PDF files for the viewing tests, made with QPdfWriter and, for locked files, qpdf.
namespace PdfFixtures {

// A PDF of the given number of A4 pages, each with a line of text; true on success.
bool writePlain(const QString &path, int pages = 1);
// The plain PDF locked with the user password (AES-256); true on success.
bool writeLocked(const QString &path, const QString &password);

} // namespace PdfFixtures
