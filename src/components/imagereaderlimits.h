#pragma once

// The one allocation limit of Qt's image readers in this process. Big photos and scans must
// load, but a few bytes of a crafted header must not make several threads allocate gigabytes
// each, so the limit is raised once to a finite size instead of being switched off.
namespace ImageReaderLimits {

// Largest picture, in MiB, that any image reader of the process allocates.
constexpr int allocationLimitMiB = 1024;

// Sets the limit; only the first call has an effect, so start-up and every still-image load
// may call it. Safe on any thread.
void apply();

} // namespace ImageReaderLimits
