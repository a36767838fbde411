/*
 * Holds the main window in its busy state for as long as a BusyWindow lives. The constructor makes
 * the number fields and the decimal-places field read-only, disables the controls that a run must
 * not see change, remembers the focus widget and sets the busy cursor. The destructor undoes each
 * of these steps.
 */
#include "BusyWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "LongLineEdit.h"

namespace quorvel::ui {
namespace {

constexpr const char* kDisabledButtons[] = {"bsReset", "btPasteInput1", "btPasteInput2"};

void SetFieldsReadOnly(const MainWindowWidgets& w, bool readOnly) {
    for (LongLineEdit* field : {w.tfInput1, w.tfInput2, w.tfSolution, w.tfRest})
        field->setReadOnly(readOnly);
    w.tfNachkommaStellen->setReadOnly(readOnly);
}

}  // namespace

BusyWindow::BusyWindow(const MainWindowWidgets& widgets, QWidget* client)
    : widgets_(widgets), focus_(QApplication::focusWidget()) {
    SetFieldsReadOnly(widgets_, true);
    std::vector<QWidget*> toDisable{widgets_.chkTausender};
    for (QRadioButton* option : widgets_.opStdCalc) toDisable.push_back(option);
    for (const char* name : kDisabledButtons)
        toDisable.push_back(client->findChild<QWidget*>(QString::fromLatin1(name)));
    for (QWidget* widget : toDisable) {
        // Skipped: a name that findChild did not find (nullptr), and a control that is already
        // disabled, so the destructor re-enables only what was disabled here.
        if (widget == nullptr || !widget->isEnabled()) continue;
        widget->setEnabled(false);
        disabled_.emplace_back(widget);
    }
    // The pointer with the busy sign still points and clicks: "Abbrechen" stays in reach.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyWindow::~BusyWindow() {
    QApplication::restoreOverrideCursor();
    for (const QPointer<QWidget>& widget : disabled_) {
        if (widget) widget->setEnabled(true);
    }
    SetFieldsReadOnly(widgets_, false);
    // The focus goes back only if that widget still exists, is shown and can take it.
    if (focus_ && focus_->isVisible() && focus_->isEnabled()) focus_->setFocus();
}

}  // namespace quorvel::ui
