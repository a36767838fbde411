#pragma once
// What screen readers learn of the main window: a name for every control that has no
// caption of its own, and the words box read out after each calculation.

#include <QString>
#include <QWidget>
#include <array>

namespace quorvel::ui {

struct AccessibleNameEntry {
    const char* object;       // the control's object name
    const char* name;         // what a screen reader says for it
    const char* description;  // what it does, where the name does not say it; else nullptr
};

// The picture buttons' descriptions stand in for their tool tips, which readers would speak
// otherwise; the buttons copy into the calculator's own buffer, not the system clipboard.
inline constexpr std::array<AccessibleNameEntry, 16> kAccessibleNames{{
    {"tfInput1", "Zahl 1", nullptr},
    {"tfInput2", "Zahl 2", nullptr},
    {"tfSolution", "Ergebnis", nullptr},
    {"tfRest", "Rest", nullptr},
    {"tfNachkommaStellen", "Nachkommastellen", nullptr},
    {"tfSolutionWords", "Worte und Hinweise", nullptr},
    {"btCopyInput1", "Zahl 1 kopieren", "Kopiert Zahl 1 in den Zwischenspeicher des Rechners"},
    {"btPasteInput1", "Zahl 1 einfügen", "Setzt den Zwischenspeicher des Rechners in Zahl 1 ein"},
    {"btCopySolution", "Ergebnis kopieren",
     "Kopiert das Ergebnis in den Zwischenspeicher des Rechners"},
    {"btPasteInput2", "Zahl 2 einfügen", "Setzt den Zwischenspeicher des Rechners in Zahl 2 ein"},
    {"btCopyInput2", "Zahl 2 kopieren", "Kopiert Zahl 2 in den Zwischenspeicher des Rechners"},
    {"btCopyRest", "Rest kopieren", "Kopiert den Rest in den Zwischenspeicher des Rechners"},
    {"lbLength1", "Länge von Zahl 1", nullptr},
    {"lbLength2", "Länge von Zahl 2", nullptr},
    {"lbLengthSolution", "Länge des Ergebnisses", nullptr},
    {"lbLengthRest", "Länge des Rests", nullptr},
}};

// Gives each control of window that kAccessibleNames lists its name and description; the
// controls are found by object name, whatever their class.
void NameControlsForScreenReaders(QWidget* window);

// Has screen readers read out text, the content of source, as if it had just been written.
// Readers speak this only for the control that has the focus.
void AnnounceText(QWidget* source, const QString& text);

// A notification that screen readers speak whenever it appears, wherever the focus is: after
// a calculation it carries the words, so that the user hears them without leaving the field.
// It takes no room, no focus and no clicks.
class ReadOutNotice : public QWidget {
    Q_OBJECT
  public:
    // At most this many characters are read out; a longer text is cut after a word.
    static constexpr qsizetype kMaxSpoken = 2000;

    explicit ReadOutNotice(QWidget* parent);
    // Makes text the notice's name and has screen readers read it out.
    void ReadOut(const QString& text);
};

}  // namespace quorvel::ui
