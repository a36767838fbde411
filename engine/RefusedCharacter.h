#pragma once
// Where a refused number's first character that is not allowed stands in the typed text.

#include <cstddef>
#include <string_view>

#include "Engine.h"

namespace quorvel {

// The character at 1-based position positionWithoutDots of typed with its thousands dots
// removed (where the character check found it), as byte offset and byte length of its UTF-8
// sequence in typed itself. The position must lie inside the text.
RefusedCharacter LocateRefusedCharacter(int field, std::string_view typed,
                                        std::size_t positionWithoutDots);

}  // namespace quorvel
