#pragma once
// The calculator's own texts that the windows show, as the user is to see them.

namespace quorvel::test {

inline constexpr const char* kHelpA =
    "Addition und Subtraktion:\r\n\r\nGeben Sie Zahlen mit maximal 32 762 Stellen an. "
    "(Tausender-Gruppierungspunkte werden ggf. mitgezählt!)\r\nDie maximale Ausgabelänge des "
    "Ergebnisses beträgt 32 766 Stellen incl. Komma und Vorzeichen.\r\nDie Berechnung einer "
    "solch langen Zahl sollte max. 10 Sekunden dauern...";

inline constexpr const char* kHelpM =
    "Multiplikation:\r\n\r\nGeben Sie Zahlen mit maximal 16 380 Stellen an.\r\nDie maximale "
    "Ausgabelänge des Ergebnisses beträgt 32 766 Stellen incl. Komma und Vorzeichen.\r\nDie "
    "Berechnung zweier Zahlen mit 500 Stellen sollte max. 10 Sekunden dauern.\r\nDie "
    "Berechnung zweier Zahlen mit jeweils 3000 Stellen sollte max. 5 Minuten dauern.\r\nMit "
    "größeren Zahlen noch nicht erprobt...\r\n\r\nBeachten Sie: Doppelte Länge bedeutet ein "
    "Vielfaches an Zeit! Berechnungen mit mehreren tausend Stellen könnten Tage, Wochen oder "
    "Monate dauern...!\r\nSie können in dieser Zeit das Programm nur gewaltsam beenden!";

inline constexpr const char* kHelpD =
    "Division:\r\n\r\nGeben Sie einen Dividend (1. Zahl) mit maximal 32 762 Stellen an.\r\nDer "
    "Divisor (2. Zahl) darf ebenfalls 32 762 Stellen haben.\r\nDie Berechnung einer solch "
    "langen Zahl sollte max. 10 Sekunden dauern...";

inline constexpr const char* kNachkommaStellenCaption =
    "max. (zusätzlich) zu berechnende Nachkommastellen (für nichtabbrechene Brüche)";

inline constexpr const char* kInvalidCharacterInNumber1 =
    "Unzulässiges Zeichen in Zahl 1!\r\nZulässig:\r\n0 1 2 3 4 5 6 7 8 9\r\nsowie einmal\r\n "
    ",  (komma)\r\n - (minus)\r\nPunkte (Tausendergruppierung) werden ausgefiltert";

inline constexpr const char* kSysInfoUnavailable =
    "Systeminformationen sind momentan nicht verfügbar";

}  // namespace quorvel::test
