#pragma once
// The calculator's own texts that the windows show, as the user is to see them.

namespace quorvel::test {

inline constexpr const char* kNachkommaStellenCaption =
    "max. (zusätzlich) zu berechnende Nachkommastellen (für nichtabbrechene Brüche)";

inline constexpr const char* kInvalidCharacterInNumber1 =
    "Unzulässiges Zeichen in Zahl 1!\r\nZulässig:\r\n0 1 2 3 4 5 6 7 8 9\r\nsowie einmal\r\n "
    ",  (komma)\r\n - (minus)\r\nPunkte (Tausendergruppierung) werden ausgefiltert";

inline constexpr const char* kSysInfoUnavailable =
    "Systeminformationen sind momentan nicht verfügbar";

}  // namespace quorvel::test
