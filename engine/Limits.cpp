// The bounds of the number fields.

#include "Limits.h"

#include "TextRules.h"

namespace quorvel {

std::size_t CharacterCount(std::string_view text) {
    return CountCharacters(text);
}

bool LongerThanField(std::string_view text) {
    // A text has at most as many characters as bytes: count only when it could be too long.
    return text.size() > kMaxFieldChars && CountCharacters(text) > kMaxFieldChars;
}

}  // namespace quorvel
