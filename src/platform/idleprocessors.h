#pragma once

// How many of the processors this process may use are idle at this moment: those less the
// threads of the whole system that are running or ready to run, the caller's own not counted.
// Never below 0; all of them when the system does not tell.
int idleProcessors();
