#pragma once
// The C library's heap for calculations on long numbers: buffers of many megabytes are taken
// and freed in turn, and on a fresh page every first touch costs a fault. These calls keep the
// heap ready for that and hand its memory back afterwards. Where the C library is not glibc
// on Linux, they do nothing.

#include <cstdint>

namespace quorvel::heap {

// Every thread takes its memory from the program's one heap, so that what
// PrepareForLongNumbers reserves also serves a calculation on another thread. Call it first
// thing in main(), before any thread starts.
void ShareOneHeap();

// From about 64 KiB of digits on, the texts and limbs of a run fill megabytes.
constexpr std::uintmax_t kLongNumberBytes = std::uintmax_t{64} << 10;

// Keeps freed buffers of up to 256 MiB in the heap for the next step of a calculation,
// instead of handing each back to the system and faulting it in again.
void KeepFreedBuffers();

// For numbers of inputBytes bytes from kLongNumberBytes on: grows the heap once by what the
// calculation will need, keeps it, and backs it with transparent huge pages where the system
// offers them, so that the working texts and limbs cost one page fault per 2 MiB instead of
// one per 4 KiB. Shorter numbers keep small pages, which are cheaper for a heap of a few
// hundred KiB.
void PrepareForLongNumbers(std::uintmax_t inputBytes);

// Returns the free pages of the heap to the system and lets it hand back what is freed from
// now on, so that after a calculation a program that goes on running holds little more than
// the texts it shows. Takes a few milliseconds after a long run.
void GiveBackFreedMemory();

}  // namespace quorvel::heap
