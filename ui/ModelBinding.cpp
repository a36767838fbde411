/*
 * Keeps shown_, a MainWindowModel holding what the widgets display, plus each line edit's text as
 * the QString Qt holds. ReadWidgets refreshes the user-editable parts of the shadow from the
 * widgets and copies the whole shadow out. WriteWidgets compares the given model with the shadow,
 * touches only widgets whose value differs, and records each new value in the shadow. The first
 * WriteWidgets writes every widget, because everWritten_ is still false. Labels, visibility, the
 * words box and the caption are never read back, so the model sees them as they were last written.
 */
#include "ModelBinding.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <cassert>
#include <limits>

#include "WidgetKinds.h"

namespace quorvel::ui {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ModelBinding::ModelBinding(const MainWindowWidgets& widgets) : widgets_(widgets) {
    // Checks only some of the pointers; the rest are used later without a check.
    assert(widgets.frm && widgets.tfInput1 && widgets.tfSolutionWords && widgets.opStdCalc[3]);
}

// Compares the QString first, so an unchanged long text is not converted to UTF-8 again on every
// read.
void ModelBinding::ReadLine(const QLineEdit* edit, QString& shownQt, std::string& shownText) {
    const QString now = edit->text();
    if (now == shownQt) return;
    shownQt = now;
    shownText = now.toStdString();
}

void ModelBinding::WriteLine(QLineEdit* edit, QString& shownQt, std::string& shownText,
                             const std::string& text) const {
    // Before the first WriteWidgets, the shadow can match text by chance (both empty), so each
    // line is written once regardless.
    if (everWritten_ && text == shownText) return;
    shownText = text;
    shownQt = FromUtf8(text);
    // The typing limit must not cut what the program writes, such as a long pasted result.
    if (shownQt.size() > edit->maxLength()) {
        edit->setMaxLength(
            static_cast<int>(std::min<qsizetype>(shownQt.size(), std::numeric_limits<int>::max())));
    }
    edit->setText(shownQt);
}

void ModelBinding::ReadWidgets(MainWindowModel& model) {
    ReadLine(widgets_.tfInput1, input1Qt_, shown_.tfInput1.Text);
    ReadLine(widgets_.tfInput2, input2Qt_, shown_.tfInput2.Text);
    ReadLine(widgets_.tfSolution, solutionQt_, shown_.tfSolution.Text);
    ReadLine(widgets_.tfRest, restQt_, shown_.tfRest.Text);
    ReadLine(widgets_.tfNachkommaStellen, nachkommaStellenQt_, shown_.tfNachkommaStellen.Text);
    // The checkbox is kept as 1 or 0, and WriteWidgets checks it for 1.
    shown_.chkTausender.Value = widgets_.chkTausender->isChecked() ? 1 : 0;
    for (std::size_t index = 0; index < shown_.opStdCalc.size(); ++index) {
        shown_.opStdCalc[index].Value = widgets_.opStdCalc[index]->isChecked();
    }
    // Copies the whole shadow, so fields not read above come back as WriteWidgets last left them.
    model = shown_;
}

void ModelBinding::WriteWidgets(const MainWindowModel& model) {
    const bool all = !everWritten_;
    // The shadow takes the new value even when the widget is not touched.
    auto visible = [all](QWidget* widget, bool now, bool& shown) {
        if (all || now != shown) widget->setVisible(now);
        shown = now;
    };
    auto label = [all, &visible](QLabel* widget, const LabelModel& now, LabelModel& shown) {
        if (all || now.Caption != shown.Caption) widget->setText(ShownText(now.Caption));
        shown.Caption = now.Caption;
        visible(widget, now.Visible, shown.Visible);
    };

    WriteLine(widgets_.tfInput1, input1Qt_, shown_.tfInput1.Text, model.tfInput1.Text);
    WriteLine(widgets_.tfInput2, input2Qt_, shown_.tfInput2.Text, model.tfInput2.Text);
    WriteLine(widgets_.tfSolution, solutionQt_, shown_.tfSolution.Text, model.tfSolution.Text);
    WriteLine(widgets_.tfRest, restQt_, shown_.tfRest.Text, model.tfRest.Text);
    WriteLine(widgets_.tfNachkommaStellen, nachkommaStellenQt_, shown_.tfNachkommaStellen.Text,
              model.tfNachkommaStellen.Text);

    // The words box is read-only for the user, so the shadow is what it shows.
    if (all || model.tfSolutionWords.Text != shown_.tfSolutionWords.Text) {
        widgets_.tfSolutionWords->setPlainText(ShownText(model.tfSolutionWords.Text));
        shown_.tfSolutionWords.Text = model.tfSolutionWords.Text;
    }

    if (all || model.chkTausender.Value != shown_.chkTausender.Value) {
        widgets_.chkTausender->setChecked(model.chkTausender.Value == 1);
        shown_.chkTausender = model.chkTausender;
    }
    for (std::size_t index = 0; index < model.opStdCalc.size(); ++index) {
        // Checking one button of the exclusive group clears the others.
        if (model.opStdCalc[index].Value && (all || !shown_.opStdCalc[index].Value)) {
            widgets_.opStdCalc[index]->setChecked(true);
        }
    }
    // The shadow takes every button's value from the model, including the unchecked ones that were
    // not written above.
    shown_.opStdCalc = model.opStdCalc;

    label(widgets_.lbStdCalcType, model.lbStdCalcType, shown_.lbStdCalcType);
    label(widgets_.lbStdCalcSolution, model.lbStdCalcSolution, shown_.lbStdCalcSolution);
    label(widgets_.lbRest, model.lbRest, shown_.lbRest);
    label(widgets_.lbLength, model.lbLength, shown_.lbLength);
    label(widgets_.lbLength1, model.lbLength1, shown_.lbLength1);
    label(widgets_.lbLength2, model.lbLength2, shown_.lbLength2);
    label(widgets_.lbLengthSolution, model.lbLengthSolution, shown_.lbLengthSolution);
    label(widgets_.lbLengthRest, model.lbLengthRest, shown_.lbLengthRest);
    label(widgets_.lbNachkommaStellen, model.lbNachkommaStellen, shown_.lbNachkommaStellen);

    visible(widgets_.tfInput1, model.tfInput1.Visible, shown_.tfInput1.Visible);
    visible(widgets_.tfInput2, model.tfInput2.Visible, shown_.tfInput2.Visible);
    visible(widgets_.tfSolution, model.tfSolution.Visible, shown_.tfSolution.Visible);
    visible(widgets_.tfRest, model.tfRest.Visible, shown_.tfRest.Visible);
    visible(widgets_.tfSolutionWords, model.tfSolutionWords.Visible,
            shown_.tfSolutionWords.Visible);
    visible(widgets_.tfNachkommaStellen, model.tfNachkommaStellen.Visible,
            shown_.tfNachkommaStellen.Visible);

    // The caption goes through FromUtf8 directly, unlike the labels and words box, which pass
    // through ShownText.
    if (all || model.frm.Caption != shown_.frm.Caption) {
        widgets_.frm->setWindowTitle(FromUtf8(model.frm.Caption));
        shown_.frm.Caption = model.frm.Caption;
    }
    // Set only at the end, so that every WriteLine and comparison above still ran as a first, full
    // write.
    everWritten_ = true;
}

}  // namespace quorvel::ui
