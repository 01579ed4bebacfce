/*
 * Installs a file-actions failure injector that records each step's thread. The first time the
 * named file's copy step comes, it holds that step, polling every millisecond until release() or
 * the deadline, then lets it through. The destructor removes the injector.
 */
#include "common/heldfilestep.h"

#include "model/files/fileactions.h"
#include "common/deadlines.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

HeldFileStep::HeldFileStep(const QString &fileName)
{
    FileActions::setFailureInjector([this, fileName](FileActions::Step step, const QString &from, const QString &) {
        m_stepThread = QThread::currentThread();
        // exchange sets m_passed on the first match, so only that copy is held; later copies
        // return straight away.
        if (step != FileActions::Step::Copy || QFileInfo(from).fileName() != fileName || m_passed.exchange(true))
            return false;
        m_reached = true;
        const QDeadlineTimer deadline(Deadlines::kCondition);
        while (!m_released && !deadline.hasExpired())
            QThread::msleep(1);
        return false;
    });
}

HeldFileStep::~HeldFileStep()
{
    FileActions::setFailureInjector({});
}
