#pragma once
// The main window while a calculation runs in the background: nothing that the calculation
// reads or writes can change. The text boxes turn read-only (their text can still be selected
// and copied), the options, the check box, "Reset" and the paste buttons are disabled, and the
// pointer shows that work goes on. All of it ends with the object, the focus back in place.

#include <QPointer>
#include <QWidget>
#include <vector>

#include "MainWindowWidgets.h"

namespace quorvel::ui {

class BusyWindow {
  public:
    // client holds the buttons, found by object name.
    BusyWindow(const MainWindowWidgets& widgets, QWidget* client);
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

  private:
    MainWindowWidgets widgets_;
    std::vector<QPointer<QWidget>> disabled_;
    QPointer<QWidget> focus_;
};

}  // namespace quorvel::ui
