#pragma once
// Binds MainWindowModel to the main window's widgets. A handler reads the window into the
// model, runs an engine procedure on it, and writes the model back; so, as the user sees it,
// a read of a field returns what the window shows and a write shows at once. One table pairs
// each widget with the model field that stands for it and serves both directions.

#include <functional>
#include <vector>

#include "MainWindowModel.h"
#include "MainWindowWidgets.h"

namespace quorvel::ui {

// One widget beside the model field that stands for it: how the field is read from the widget
// (empty where only the program changes the widget) and how it is shown.
struct BoundControl {
    std::function<void(MainWindowModel&)> read;
    std::function<void(const MainWindowModel&)> write;
};

class ModelBinding {
  public:
    explicit ModelBinding(const MainWindowWidgets& widgets);

    // Brings into model what the user can change: the number fields, the division limit,
    // the check box and the options. Everything else keeps what was last written.
    void ReadWidgets(MainWindowModel& model) const;

    // Shows model in the window. Only widgets whose value differs from what they show are
    // touched, so an unchanged number keeps its caret and undo history.
    void WriteWidgets(const MainWindowModel& model);

  private:
    std::vector<BoundControl> bindings_;
};

}  // namespace quorvel::ui
