#pragma once
// Binds MainWindowModel to the main window's widgets. A handler reads the window into the
// model, runs an engine procedure on it, and writes the model back; so, as the user sees it,
// a read of a field returns what the window shows and a write shows at once.

#include <QString>
#include <string>

#include "MainWindowModel.h"
#include "MainWindowWidgets.h"

namespace quorvel::ui {

class ModelBinding {
  public:
    explicit ModelBinding(const MainWindowWidgets& widgets);

    // Copies what the window shows into model: what the user can change from the widgets,
    // everything else as it was last written.
    void ReadWidgets(MainWindowModel& model);

    // Shows model in the window. Only widgets whose value differs from what they show are
    // touched, so a long unchanged number is not laid out again.
    void WriteWidgets(const MainWindowModel& model);

  private:
    // Brings a line edit's text into the shadow, converting to UTF-8 only when it changed.
    static void ReadLine(const QLineEdit* edit, QString& shownQt, std::string& shownText);
    // Shows text in a line edit unless it already shows it.
    void WriteLine(QLineEdit* edit, QString& shownQt, std::string& shownText,
                   const std::string& text) const;

    MainWindowWidgets widgets_;
    MainWindowModel shown_;  // what the widgets show, as model values
    // The line edits' texts as Qt holds them, to notice user edits without converting.
    QString input1Qt_, input2Qt_, solutionQt_, restQt_, nachkommaStellenQt_;
    bool everWritten_ = false;
};

}  // namespace quorvel::ui
