/*
 * Implements the test view's bookkeeping. Each IDirectoryView call is first appended to m_log,
 * then applied to m_cells (one thumbnail pointer per cell, null until set) and m_selection, so
 * that indexes keep matching the cells. Insertions and removals shift the selected indexes. Only
 * reloadItem and requestThumbnails emit thumbnailsRequested, carrying m_requestSize and m_crop.
 */
#include "common/recordingdirectoryview.h"

#include "model/directorypresenter.h"

namespace {

// Formats indexes for the log: {1,4} becomes "[1,4]" and an empty list "[]".
QString listText(const QList<int> &indexes)
{
    QStringList parts;
    for (int index : indexes)
        parts << QString::number(index);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace

RecordingDirectoryView::RecordingDirectoryView(QObject *parent)
    : QObject(parent)
{
}

void RecordingDirectoryView::populate(int count)
{
    m_log << QStringLiteral("populate %1").arg(count);
    // A negative count still clears the selection and drag hover, but leaves the cells as they
    // were.
    if (count >= 0) {
        m_cells.clear();
        m_cells.resize(count);
    }
    m_selection.clear();
    m_dragHover = -1;
}

void RecordingDirectoryView::setThumbnail(int pos, std::shared_ptr<Thumbnail> thumb)
{
    m_log << QStringLiteral("setThumbnail %1").arg(pos);
    // A null thumbnail or an out-of-range position is logged but stored nowhere.
    if (!thumb || !inRange(pos))
        return;
    m_cells[pos] = std::move(thumb);
}

void RecordingDirectoryView::select(QList<int> indexes)
{
    m_log << QStringLiteral("select ") + listText(indexes);
    m_selection.clear();
    for (int index : indexes) {
        if (inRange(index))
            m_selection << index;
    }
}

void RecordingDirectoryView::select(int index)
{
    m_log << QStringLiteral("select %1").arg(index);
    m_selection.clear();
    // An out-of-range index falls back to the first cell, so select(9) on three cells selects 0;
    // with no cells the selection stays empty.
    if (inRange(index))
        m_selection << index;
    else if (!m_cells.isEmpty())
        m_selection << 0;
}

void RecordingDirectoryView::focusOn(int index)
{
    m_log << QStringLiteral("focusOn %1").arg(index);
}

QList<int> RecordingDirectoryView::selection()
{
    return m_selection;
}

void RecordingDirectoryView::setDirectoryPath(QString path)
{
    m_log << QStringLiteral("setDirectoryPath ") + path;
    m_directoryPath = path;
}

void RecordingDirectoryView::insertItem(int index)
{
    m_log << QStringLiteral("insertItem %1").arg(index);
    // index may equal the count, which appends a cell.
    if (index < 0 || index > m_cells.size())
        return;
    m_cells.insert(index, nullptr);
    // Selected indexes at or after the new cell move up, so selection [1,3] after insertItem(2)
    // becomes [1,4].
    for (int &selected : m_selection) {
        if (selected >= index)
            ++selected;
    }
}

void RecordingDirectoryView::removeItem(int index)
{
    m_log << QStringLiteral("removeItem %1").arg(index);
    if (!inRange(index))
        return;
    m_cells.remove(index);
    // The removed index leaves the selection before the others shift down, so it can't merge with
    // the index that moves into its place.
    m_selection.removeAll(index);
    for (int &selected : m_selection) {
        if (selected > index)
            --selected;
    }
    // An emptied selection moves to the cell now at that position, or to the new last cell:
    // removing the selected cell 4 of five selects 3.
    if (m_selection.isEmpty() && !m_cells.isEmpty())
        m_selection << qMin(index, int(m_cells.size()) - 1);
}

void RecordingDirectoryView::reloadItem(int index)
{
    m_log << QStringLiteral("reloadItem %1").arg(index);
    if (!inRange(index))
        return;
    // The old thumbnail is dropped before the forced request, so thumbnailCount no longer counts
    // it.
    m_cells[index].reset();
    emit thumbnailsRequested({index}, m_requestSize, m_crop, true);
}

void RecordingDirectoryView::setDragHover(int index)
{
    m_log << QStringLiteral("setDragHover %1").arg(index);
    if (inRange(index))
        m_dragHover = index;
}

void RecordingDirectoryView::connectSignals(DirectoryPresenter &presenter)
{
    presenter.connectView(this);
}

std::shared_ptr<Thumbnail> RecordingDirectoryView::thumbnailAt(int index) const
{
    return inRange(index) ? m_cells[index] : nullptr;
}

int RecordingDirectoryView::thumbnailCount() const
{
    int count = 0;
    for (const auto &cell : m_cells) {
        if (cell)
            ++count;
    }
    return count;
}

QStringList RecordingDirectoryView::takeLog()
{
    QStringList log = m_log;
    m_log.clear();
    return log;
}

void RecordingDirectoryView::requestThumbnails(const QList<int> &indexes)
{
    emit thumbnailsRequested(indexes, m_requestSize, m_crop, false);
}
