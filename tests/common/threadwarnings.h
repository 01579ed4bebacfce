#pragma once

// Counts Qt's warnings about threads destroyed while they still run, for the lifetime of the
// object; every message still reaches the handler installed before. One object at a time.
class RunningThreadWarnings
{
public:
    RunningThreadWarnings();
    ~RunningThreadWarnings();
    RunningThreadWarnings(const RunningThreadWarnings &) = delete;
    RunningThreadWarnings &operator=(const RunningThreadWarnings &) = delete;

    int count() const;
};
