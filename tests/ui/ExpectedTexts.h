#pragma once
// The calculator's own texts that the windows show, as the user is to see them.

namespace quorvel::test {

inline constexpr const char* kNachkommaStellenCaption =
    "max. (zusätzlich) zu berechnende Nachkommastellen (für nichtabbrechene Brüche)";

inline constexpr const char* kSysInfoUnavailable =
    "Systeminformationen sind momentan nicht verfügbar";

}  // namespace quorvel::test
