#pragma once

#include <functional>

// Threads that share out the parts of one decode. One pool serves every caller in the process
// (the current picture and the neighbours being preloaded decode at the same time), with at most
// as many threads as the machine has cores.
namespace DecodeThreads {

// Runs task(0) .. task(count - 1), each once, on the calling thread and up to threads - 1
// helpers of the pool, and returns when all have run. Helpers are taken only when a pool thread
// is free at once: a busy pool leaves more of the work to the caller, it never makes it wait.
// A task that throws (memory running out, say) ends the handing out of tasks; once every helper
// has left, the first exception thrown is thrown again on the calling thread.
void run(int count, int threads, const std::function<void(int)> &task);

} // namespace DecodeThreads
