#pragma once
// What the application needs before the calculator's first window: Qt's texts in German, the
// program's font for every widget, and the program's icon.

class QApplication;

namespace quorvel::ui {

void PrepareApplication(QApplication& app);

}  // namespace quorvel::ui
