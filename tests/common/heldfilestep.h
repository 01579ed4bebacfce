#pragma once

#include <QString>

#include <atomic>

class QThread;

// Holds a file operation at the copy of one named file (the first time it comes) until the
// test lets it go, through the file actions' failure injector, which it owns while it lives.
// Nothing fails: the step only waits (at most the suite's deadline). Records the thread the
// file steps run on.
class HeldFileStep
{
public:
    explicit HeldFileStep(const QString &fileName);
    ~HeldFileStep();
    HeldFileStep(const HeldFileStep &) = delete;
    HeldFileStep &operator=(const HeldFileStep &) = delete;

    // The step is being held.
    bool reached() const { return m_reached; }
    void release() { m_released = true; }
    QThread *stepThread() const { return m_stepThread; }

private:
    std::atomic<bool> m_reached{false};
    std::atomic<bool> m_released{false};
    std::atomic<bool> m_passed{false};
    std::atomic<QThread *> m_stepThread{nullptr};
};
