// How the program's heap keeps memory it has freed. The lists refill whole tables again and
// again (thousands of rows each time); returning the freed heap to the system after every fill
// makes the next fill fault every page in anew, which costs more than the fill itself. A large
// one-off job (an Excel list of a long journal) gives back what it freed once it is done, so
// the program does not stay at the job's size until it ends.
#pragma once

namespace vb {

// Keeps freed heap memory (up to a few dozen megabytes) for reuse instead of returning it to
// the system after each fill. Called once at program start.
void SpeicherEinrichten();

// Returns every free page of the heap to the system, wherever it lies (also between blocks in
// use, which the heap's own trimming never returns). Called after a large job.
void SpeicherZurueckgeben();

}  // namespace vb
