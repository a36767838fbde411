#include "ModelBinding.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "LongLineEdit.h"
#include "LongTextView.h"
#include "ShownText.h"

namespace quorvel::ui {
namespace {

void ShowVisibility(QWidget* widget, bool visible) {
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
}

// A long text as ReadWidgets left it in the model: the buffer it lies in and its length.
struct ReadText {
    const char* data = nullptr;
    std::size_t size = 0;
    bool operator==(const ReadText&) const = default;
};

// From this length on a text lies in a buffer of its own, which travels with it when it moves;
// a shorter one may sit inside the model, where another text of its length may take its place.
constexpr std::size_t kOwnBuffer = 4096;

// Whether text is still what the last ReadWidgets put into the model; forgets that read.
// The engine changes a text it shows by moving a new one in, and the widget cannot change
// in between (a handler reads, runs and writes at once; during a run the fields are locked),
// so such a text equals the field's, and the comparison of two long texts is spared.
bool StillAsRead(std::optional<ReadText>& read, const std::string& text) {
    return std::exchange(read, std::nullopt) == ReadText{text.data(), text.size()};
}

// A number field holds UTF-8 as the model does: the text is copied when it changed, never
// converted.
BoundControl Bind(LongLineEdit* field, TextBoxModel MainWindowModel::*box) {
    auto read = std::make_shared<std::optional<ReadText>>();
    return {[field, box, read](MainWindowModel& model) {
                std::string& text = (model.*box).Text;
                if (text != field->utf8()) text = field->utf8();
                if (text.size() >= kOwnBuffer) {
                    *read = ReadText{text.data(), text.size()};
                } else {
                    read->reset();
                }
            },
            [field, box, read](const MainWindowModel& model) {
                const TextBoxModel& now = model.*box;
                if (!StillAsRead(*read, now.Text) && now.Text != field->utf8()) {
                    field->setUtf8(now.Text);
                }
                ShowVisibility(field, now.Visible);
            },
            [field, box, read](MainWindowModel& model) {
                TextBoxModel& now = model.*box;
                if (!StillAsRead(*read, now.Text) && now.Text != field->utf8()) {
                    field->setUtf8(std::move(now.Text));
                }
                std::string().swap(now.Text);
                ShowVisibility(field, now.Visible);
            }};
}

BoundControl Bind(QLineEdit* edit, TextBoxModel MainWindowModel::*box) {
    return {[edit, box](MainWindowModel& model) { (model.*box).Text = edit->text().toStdString(); },
            [edit, box](const MainWindowModel& model) {
                const TextBoxModel& now = model.*box;
                const QString text = QString::fromStdString(now.Text);
                if (edit->text() != text) edit->setText(text);
                ShowVisibility(edit, now.Visible);
            }};
}

// The words box is read-only for the user and holds UTF-8 as the model does; it takes a text
// only when it differs from what it shows, so an unchanged text keeps its place in view.
BoundControl Bind(LongTextView* box, TextBoxModel MainWindowModel::*field) {
    return {nullptr, [box, field](const MainWindowModel& model) {
                const TextBoxModel& now = model.*field;
                if (now.Text != box->utf8()) box->setUtf8(now.Text);
                ShowVisibility(box, now.Visible);
            }};
}

BoundControl Bind(QLabel* label, LabelModel MainWindowModel::*field) {
    return {nullptr, [label, field](const MainWindowModel& model) {
                const LabelModel& now = model.*field;
                const QString caption = ShownText(now.Caption);
                if (label->text() != caption) label->setText(caption);
                ShowVisibility(label, now.Visible);
            }};
}

BoundControl Bind(QCheckBox* box, CheckBoxModel MainWindowModel::*field) {
    return {
        [box, field](MainWindowModel& model) { (model.*field).Value = box->isChecked() ? 1 : 0; },
        [box, field](const MainWindowModel& model) {
            const bool checked = (model.*field).Value == 1;
            if (box->isChecked() != checked) box->setChecked(checked);
        }};
}

// Checking one button of the exclusive group clears the others.
BoundControl Bind(QRadioButton* option, std::size_t index) {
    return {[option, index](MainWindowModel& model) {
                model.opStdCalc[index].Value = option->isChecked();
            },
            [option, index](const MainWindowModel& model) {
                if (model.opStdCalc[index].Value && !option->isChecked()) option->setChecked(true);
            }};
}

BoundControl Bind(QMainWindow* window, FormModel MainWindowModel::*field) {
    return {nullptr, [window, field](const MainWindowModel& model) {
                const QString title = QString::fromStdString((model.*field).Caption);
                if (window->windowTitle() != title) window->setWindowTitle(title);
            }};
}

}  // namespace

ModelBinding::ModelBinding(const MainWindowWidgets& w) {
    assert(w.frm && w.tfInput1 && w.tfSolutionWords && w.opStdCalc[3]);
    using M = MainWindowModel;
    bindings_ = {
        Bind(w.tfInput1, &M::tfInput1),
        Bind(w.tfInput2, &M::tfInput2),
        Bind(w.tfSolution, &M::tfSolution),
        Bind(w.tfRest, &M::tfRest),
        Bind(w.tfSolutionWords, &M::tfSolutionWords),
        Bind(w.tfNachkommaStellen, &M::tfNachkommaStellen),
        Bind(w.chkTausender, &M::chkTausender),
        Bind(w.opStdCalc[0], 0),
        Bind(w.opStdCalc[1], 1),
        Bind(w.opStdCalc[2], 2),
        Bind(w.opStdCalc[3], 3),
        Bind(w.lbStdCalcType, &M::lbStdCalcType),
        Bind(w.lbStdCalcSolution, &M::lbStdCalcSolution),
        Bind(w.lbRest, &M::lbRest),
        Bind(w.lbLength, &M::lbLength),
        Bind(w.lbLength1, &M::lbLength1),
        Bind(w.lbLength2, &M::lbLength2),
        Bind(w.lbLengthSolution, &M::lbLengthSolution),
        Bind(w.lbLengthRest, &M::lbLengthRest),
        Bind(w.lbNachkommaStellen, &M::lbNachkommaStellen),
        Bind(w.frm, &M::frm),
    };
}

void ModelBinding::ReadWidgets(MainWindowModel& model) const {
    for (const BoundControl& binding : bindings_) {
        if (binding.read) binding.read(model);
    }
}

void ModelBinding::WriteWidgets(const MainWindowModel& model) {
    for (BoundControl& binding : bindings_) binding.write(model);
}

void ModelBinding::HandOverToWidgets(MainWindowModel& model) {
    for (BoundControl& binding : bindings_) {
        if (binding.handOver) {
            binding.handOver(model);
        } else {
            binding.write(model);
        }
    }
}

}  // namespace quorvel::ui
