#pragma once
// The number fields and the words box meet files: "Aus Datei laden …" in the context menu of
// each number field and a text file dropped onto it put the file's number in; "In Datei
// speichern …" in the context menu of the result field and the words box writes their text.
// The dialogs and messages open without blocking, each in German.

#include <QString>

class QWidget;

namespace quorvel::ui {

class LongLineEdit;
class LongTextView;

// field's context menu gains "Aus Datei laden …" (and "In Datei speichern …" with saving),
// and a text file dropped onto it loads. Loading does nothing while the field is read-only.
void OfferFiles(LongLineEdit* field, bool saving);
// box's context menu gains "In Datei speichern …".
void OfferSaving(LongTextView* box);

// Loads the number in the file at path into field, or tells the user why not; the field then
// stays as it was.
void LoadInto(LongLineEdit* field, const QString& path);

}  // namespace quorvel::ui
