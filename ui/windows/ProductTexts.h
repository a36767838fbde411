/*
 * Holds the fixed texts the windows show: title, author and company lines, version, web and mail
 * addresses, the about heading, the warning and the description. The texts joined from pieces are
 * std::string built at static initialisation; the rest are constexpr C strings.
 */
#pragma once
// The product texts that SetCaptions writes into the three windows, in UTF-8.

#include <string>

#include "QuorvelVersion.h"

namespace quorvel::product {

inline constexpr const char* kTitle = "Quorvel 2002";
inline constexpr const char* kAuthorLine = "Velmorask 2002";
inline constexpr const char* kCompany = "Ostrovane";
// The version number comes from version::kText, behind the word "Version ".
inline const std::string kVersion = std::string("Version ") + version::kText;
inline constexpr const char* kWebAddress = "https://quorvel.example";
inline constexpr const char* kContactEmail = "kontakt@quorvel.example";

// Three lines joined with Windows line ends "\r\n".
inline const std::string kAboutTitle =
    std::string(kTitle) + "\r\n" + "Velmorask" + "\r\n" + kWebAddress;

inline const std::string kDisclaimer =
    std::string(
        "Warnung: Ich habe die Rechenfunktionen nach bestem Wissen und Gewissen geprüft. "
        "Falls dennoch Fehler auftreten, schreiben Sie bitte eine E-Mail an: ") +
    kContactEmail;

inline constexpr const char* kDescription =
    "Dieses Programm kann mit Zahlen beinahe beliebiger Größe rechnen und bis zu 72 Stellen "
    "auch in Worte fassen.";

}  // namespace quorvel::product
