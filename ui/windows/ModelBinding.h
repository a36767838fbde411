#pragma once
// Binds MainWindowModel to the main window's widgets. A handler reads the window into the
// model, runs an engine procedure on it, and writes the model back; so, as the user sees it,
// a read of a field returns what the window shows and a write shows at once. One table pairs
// each widget with the model field that stands for it and serves both directions.

#include <functional>
#include <utility>
#include <vector>

#include "MainWindowModel.h"
#include "MainWindowWidgets.h"

namespace quorvel::ui {

// One widget beside the model field that stands for it: how the field is read from the widget
// (empty where only the program changes the widget), how it is shown, and, for a number
// field, how its text is handed over to the widget (empty for the others).
struct BoundControl {
    BoundControl(std::function<void(MainWindowModel&)> reader,
                 std::function<void(const MainWindowModel&)> writer,
                 std::function<void(MainWindowModel&)> handingOver = nullptr)
        : read(std::move(reader)), write(std::move(writer)), handOver(std::move(handingOver)) {}

    std::function<void(MainWindowModel&)> read;
    std::function<void(const MainWindowModel&)> write;
    std::function<void(MainWindowModel&)> handOver;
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

    // As WriteWidgets, but the number fields' texts move into the widgets: model keeps none
    // of them, so a result of any length is held once. Read the widgets before the next use.
    void HandOverToWidgets(MainWindowModel& model);

  private:
    std::vector<BoundControl> bindings_;
};

}  // namespace quorvel::ui
