#pragma once
// Memory freed by a calculation and by the texts it replaced, handed back to the system.

namespace quorvel::ui {

// The C library's heap keeps freed blocks of a few megabytes resident for reuse, in the arena
// of the thread that used them; this returns the free pages of every arena to the system, so
// that after a calculation the window holds little more than the texts it shows. Does nothing
// where the C library offers no such call.
void GiveBackFreedMemory();

}  // namespace quorvel::ui
