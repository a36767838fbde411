#pragma once
// What screen readers learn of the main window: a name for every control that has no
// caption of its own, and the words box read out after each calculation.

#include <QString>
#include <array>

class QWidget;

namespace quorvel::ui {

struct AccessibleNameEntry {
    const char* object;  // the control's object name
    const char* name;    // what a screen reader says for it
};

inline constexpr std::array<AccessibleNameEntry, 16> kAccessibleNames{{
    {"tfInput1", "Zahl 1"},
    {"tfInput2", "Zahl 2"},
    {"tfSolution", "Ergebnis"},
    {"tfRest", "Rest"},
    {"tfNachkommaStellen", "Nachkommastellen"},
    {"tfSolutionWords", "Worte und Hinweise"},
    {"btCopyInput1", "Zahl 1 kopieren"},
    {"btPasteInput1", "Zahl 1 einfügen"},
    {"btCopySolution", "Ergebnis kopieren"},
    {"btPasteInput2", "Zahl 2 einfügen"},
    {"btCopyInput2", "Zahl 2 kopieren"},
    {"btCopyRest", "Rest kopieren"},
    {"lbLength1", "Länge von Zahl 1"},
    {"lbLength2", "Länge von Zahl 2"},
    {"lbLengthSolution", "Länge des Ergebnisses"},
    {"lbLengthRest", "Länge des Rests"},
}};

// Gives each control of window that kAccessibleNames lists its name; the controls are found
// by object name, whatever their class.
void NameControlsForScreenReaders(QWidget* window);

// Has screen readers read out text, the content of source, as if it had just been written.
void AnnounceText(QWidget* source, const QString& text);

}  // namespace quorvel::ui
