#pragma once
// What the long text widgets tell screen readers, and how much text goes out at once. A text
// of a hundred million characters would cost a reader's bus seconds and hundreds of
// megabytes: news of a changed text and answers that would hold the whole text carry at most
// kReaderWindow characters: the window that holds the caret, counted in whole windows from the
// start. A reader asks the text interface for any other range, which it gets whole.

#include <QString>
#include <cstddef>
#include <utility>

class QObject;

namespace quorvel::ui {

// UTF-16 units: more than a screen reader speaks at once, far less than a long text.
constexpr std::size_t kReaderWindow = 4096;

// The window [first, last) of at most kReaderWindow units that holds at, in a text of length
// units; the windows follow each other from the start, and at the end of a text the last
// one holds it. Near the start of a character, callers take its start.
std::pair<std::size_t, std::size_t> ReaderWindowAt(std::size_t at, std::size_t length);

// Whether a screen reader listens; news and their texts are made only then.
bool ReadersListen();

void TellCaretMoved(QObject* widget, qsizetype caret);
void TellSelectionChanged(QObject* widget, qsizetype begin, qsizetype end, qsizetype caret);
// News of the text at position; the caller bounds long texts to their first kReaderWindow
// units.
void TellTextRemoved(QObject* widget, qsizetype position, const QString& removed);
void TellTextInserted(QObject* widget, qsizetype position, const QString& inserted);
void TellTextReplaced(QObject* widget, qsizetype position, const QString& removed,
                      const QString& inserted);

}  // namespace quorvel::ui
