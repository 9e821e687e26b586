// Work on a big input (a file of many megabytes parsed whole): run beside the user-interface thread so that
// the windows keep painting and a progress window moves, and the memory it took given back to the system once
// it is over.
#pragma once

#include <functional>

// Runs Work on a thread of its own and, until it has returned, calls Turn on the calling thread every
// IntervalMs or so; an exception that leaves Work is raised again here. Without a Turn, Work runs right here.
// Work must touch nothing that Turn may change or free: it works on data of its own that the caller keeps
// until RunWithTurns returns.
void RunWithTurns(const std::function<void()>& Work, const std::function<void()>& Turn, int IntervalMs = 40);

// Hands the memory that the program's heap holds free back to the system. The many small blocks of a parsed
// document are taken from the heap, which keeps them when they are freed: after a big file was read (or
// refused) the process would keep hundreds of megabytes it no longer uses.
void ReturnFreedMemory();
