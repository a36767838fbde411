/*
 * Builds the calculator's main window and runs its commands. The constructor creates every control
 * from the twips layout, wires the buttons, fields and shortcuts, and binds the widgets to model_.
 * Quick commands go through WithModel: it reads the widgets into model_, lets the engine or a
 * handler change the model, and writes the model back. "Calc!" instead moves model_ to a
 * BackgroundCalculation and waits a short while for a quick result. If none comes, the window
 * shows a busy state and a progress panel until the run finishes or is stopped. Load must follow
 * the constructor, to fill the captions and show the windows.
 */
#include "MainWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <limits>
#include <string_view>

#include "AboutWindow.h"
#include "BackgroundCalculation.h"
#include "BusyWindow.h"
#include "Captions.h"
#include "CompactIndicatorStyle.h"
#include "EnterPressesButton.h"
#include "Fonts.h"
#include "GrowingLayout.h"
#include "LengthTips.h"
#include "Limits.h"
#include "LongLineEdit.h"
#include "LongTextView.h"
#include "MainWindowLayout.h"
#include "ModelBinding.h"
#include "NumberFileActions.h"
#include "PastedNumber.h"
#include "Pictures.h"
#include "ProgressPanel.h"
#include "RefusedCharacterFocus.h"
#include "ScreenReader.h"
#include "SplashWindow.h"
#include "UnreadPaste.h"
#include "WholeTexts.h"

namespace quorvel::ui {
namespace {

// A shorthand for looking a control up in the main window's layout table.
const TwipsRect& PlaceOf(const char* name) {
    return PlaceOf(kMainWindowControls, name);
}

template <typename Box>
Box* AddTextBox(QWidget* client, const char* name, Qt::Alignment alignment = Qt::AlignRight) {
    auto* box = new Box(client);
    Place(box, PlaceOf(name));
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

// Takes up to typingLimit typed characters; what the program writes is shown whole.
LongLineEdit* AddLongLineEdit(QWidget* client, const char* name, std::size_t typingLimit) {
    auto* field = AddTextBox<LongLineEdit>(client, name);
    field->setMaxLength(static_cast<qsizetype>(typingLimit));
    return field;
}

QLabel* AddLabel(QWidget* client, const char* name, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(client);
    Place(label, PlaceOf(name));
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel* AddSignLabel(QWidget* client, const char* name, Qt::Alignment alignment) {
    QLabel* label = AddLabel(client, name, alignment);
    // Sign labels are bold at kSignFontPoints.
    label->setFont(WindowFont(kSignFontPoints, true));
    return label;
}

QPushButton* AddButton(QWidget* client, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), client);
    Place(button, PlaceOf(name));
    button->setAutoDefault(false);
    return button;
}

QPushButton* AddPictureButton(QWidget* client, const char* name, const char* picture,
                              const char* toolTip) {
    auto* button = new QPushButton(client);
    Place(button, PlaceOf(name));
    // The picture is looked up by name and shown at kButtonPictureSize.
    button->setIcon(Picture(picture));
    button->setIconSize(kButtonPictureSize);
    button->setToolTip(QString::fromUtf8(toolTip));
    button->setAutoDefault(false);
    return button;
}

// A text box lies above every label that overlaps it, so it is drawn whole and takes every
// click on it. Text boxes are the controls named "tf...".
void RaiseTextBoxes(QWidget* client) {
    // Raised in the order of the layout table, so where two text boxes overlap the later one lies
    // on top.
    for (const TwipsRect& place : kMainWindowControls) {
        if (std::string_view(place.name).starts_with("tf")) {
            client->findChild<QWidget*>(QString::fromLatin1(place.name))->raise();
        }
    }
}

// The word for what the selected operation does, as the progress bar names it.
QString OperationWord(const MainWindowModel& model) {
    for (const OptionEntry& entry : kOptions) {
        // The first option set in the model gives the word, with its mnemonic '&' removed; with no
        // option set, the word is "Berechnung".
        if (model.opStdCalc[static_cast<std::size_t>(entry.operation)].Value)
            return QString::fromUtf8(entry.caption).remove(QLatin1Char('&'));
    }
    return QStringLiteral("Berechnung");
}

}  // namespace

// The fitting, raising, tab order and screen reader naming need every control built first.
// GrowingLayout comes after the fitting, so the places it records as designed are the fitted ones.
MainWindow::MainWindow(platform::SystemAccess& system, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frm"));
    setFont(WindowFont());
    setWindowIcon(ProgramIcon());
    auto* client = new QWidget(this);
    setCentralWidget(client);
    BuildMenu();
    BuildControls(client);
    FitLimitField(widgets_.tfNachkommaStellen);
    FitLengthLabels(
        {widgets_.lbLength1, widgets_.lbLength2, widgets_.lbLengthSolution, widgets_.lbLengthRest},
        {widgets_.tfInput1, widgets_.tfInput2, widgets_.tfSolution, widgets_.tfRest});
    RaiseTextBoxes(client);
    ChainTabOrder(client);
    NameControlsForScreenReaders(client);
    OfferFiles(widgets_.tfInput1, false);
    OfferFiles(widgets_.tfInput2, false);
    OfferFiles(widgets_.tfSolution, true);
    OfferFiles(widgets_.tfRest, false);
    OfferSaving(widgets_.tfSolutionWords);
    readOutNotice_ = new ReadOutNotice(client);
    BuildCalculation(client);
    new GrowingLayout(client, ToPixels(kMainWindowClient).size());

    // The client area below the menu bar has the designed size and place.
    const QRect area = ToPixels(kMainWindowClient);
    // The window's geometry includes the menu bar. Example: client top 100 and menu height 20 put
    // the window at 80, 20 px taller than the client area.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(area.left(), area.top() - menuHeight, area.width(), area.height() + menuHeight);

    // The binding needs widgets_ complete; writing model_ at once shows its starting state.
    binding_ = std::make_unique<ModelBinding>(widgets_);
    binding_->WriteWidgets(model_);

    // Both windows are children of this one; the About window gets the platform access for its
    // system information button.
    splash_ = new SplashWindow(this);
    about_ = new AboutWindow(system, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildCalculation(QWidget* client) {
    // finished comes on this object's thread, either queued from the run or emitted directly
    // inside WaitForEnd.
    calculation_ = new BackgroundCalculation(this);
    connect(calculation_, &BackgroundCalculation::finished, this,
            &MainWindow::OnCalculationFinished);
    progress_ = new ProgressPanel(widgets_.tfSolutionWords);
    connect(progress_, &ProgressPanel::stopClicked, this, &MainWindow::OnStopClick);
    connect(progress_, &ProgressPanel::appeared, this, [this] {
        readOutNotice_->ReadOut(QStringLiteral("Die Berechnung läuft. Esc bricht sie ab."));
    });
    // Esc is off while idle; OnCalcClick turns it on when it shows the busy state, and EndBusy
    // turns it off again.
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), client);
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &MainWindow::OnStopClick);
}

bool MainWindow::calculating() const {
    return calculation_->Running();
}

SplashWindow* MainWindow::splash() const {
    return splash_;
}

void MainWindow::BuildMenu() {
    QMenu* help = menuBar()->addMenu(QString::fromUtf8(frm_texts::kHelpMenu));
    help->setObjectName(QStringLiteral("Help"));
    QAction* info = help->addAction(QString::fromUtf8(frm_texts::kInfoEntry));
    info->setObjectName(QStringLiteral("Info"));
    connect(info, &QAction::triggered, this, &MainWindow::OnInfoClick);
    // F1 opens the same window; as a shortcut of its own it adds nothing to the menu's text.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &MainWindow::OnInfoClick);
}

void MainWindow::BuildControls(QWidget* client) {
    widgets_.frm = this;
    // The two inputs take at most kMaxFieldChars typed characters.
    widgets_.tfInput1 = AddLongLineEdit(client, "tfInput1", kMaxFieldChars);
    widgets_.tfInput2 = AddLongLineEdit(client, "tfInput2", kMaxFieldChars);
    QPushButton* calc = AddButton(client, "bsCalc", frm_texts::kCalc);
    // The result and the remainder take any length the user types or pastes.
    const auto anyLength = static_cast<std::size_t>(std::numeric_limits<qsizetype>::max());
    widgets_.tfSolution = AddLongLineEdit(client, "tfSolution", anyLength);

    // Each option's button id is its operation's number, and opStdCalc is indexed by the same
    // number, so the id and the model entry always match.
    auto* options = new QButtonGroup(this);
    for (const OptionEntry& entry : kOptions) {
        auto* option = new QRadioButton(QString::fromUtf8(entry.caption), client);
        Place(option, PlaceOf(entry.name));
        option->setStyle(CompactIndicatorStyle());
        const int index = static_cast<int>(entry.operation);
        options->addButton(option, index);
        widgets_.opStdCalc[static_cast<std::size_t>(index)] = option;
    }

    widgets_.lbStdCalcType = AddSignLabel(client, "lbStdCalcType", Qt::AlignRight);
    widgets_.lbStdCalcSolution = AddSignLabel(client, "lbStdCalcSolution", Qt::AlignRight);
    widgets_.tfRest = AddLongLineEdit(client, "tfRest", anyLength);
    widgets_.lbRest = AddSignLabel(client, "lbRest", Qt::AlignLeft);
    QPushButton* reset = AddButton(client, "bsReset", frm_texts::kReset);
    widgets_.lbLength = AddLabel(client, "lbLength");
    widgets_.lbLength1 = AddLabel(client, "lbLength1");
    widgets_.lbLength2 = AddLabel(client, "lbLength2");
    widgets_.lbLengthSolution = AddLabel(client, "lbLengthSolution");
    widgets_.lbLengthRest = AddLabel(client, "lbLengthRest");

    widgets_.tfSolutionWords = new LongTextView(client);
    Place(widgets_.tfSolutionWords, PlaceOf("tfSolutionWords"));
    connect(widgets_.tfSolutionWords, &LongTextView::textChanged, this,
            [this] { wordsRewritten_ = true; });

    widgets_.chkTausender = new QCheckBox(QString::fromUtf8(frm_texts::kTausender), client);
    Place(widgets_.chkTausender, PlaceOf("chkTausender"));
    widgets_.chkTausender->setStyle(CompactIndicatorStyle());
    widgets_.tfNachkommaStellen =
        AddTextBox<QLineEdit>(client, "tfNachkommaStellen", Qt::AlignLeft);
    widgets_.lbNachkommaStellen = AddLabel(client, "lbNachkommaStellen");

    auto copyButton = [client](const char* name) {
        return AddPictureButton(client, name, "copy", frm_texts::kCopyTip);
    };
    auto pasteButton = [client](const char* name) {
        return AddPictureButton(client, name, "paste", frm_texts::kPasteTip);
    };
    // Copy buttons put the model's text into copyBuffer_, a member string rather than the system
    // clipboard; there are only two paste buttons, for the two inputs.
    ConnectCopy(copyButton("btCopyInput1"), &MainWindowModel::tfInput1);
    ConnectPaste(pasteButton("btPasteInput1"), &MainWindowModel::tfInput1);
    ConnectCopy(copyButton("btCopySolution"), &MainWindowModel::tfSolution);
    ConnectPaste(pasteButton("btPasteInput2"), &MainWindowModel::tfInput2);
    ConnectCopy(copyButton("btCopyInput2"), &MainWindowModel::tfInput2);
    ConnectCopy(copyButton("btCopyRest"), &MainWindowModel::tfRest);

    connect(options, &QButtonGroup::idClicked, this, &MainWindow::OnOptionClick);
    connect(calc, &QPushButton::clicked, this, &MainWindow::OnCalcClick);
    connect(reset, &QPushButton::clicked, this, &MainWindow::OnResetClick);
    // returnPressed comes for the main Enter key and the keypad's Enter alike.
    connect(widgets_.tfInput1, &LongLineEdit::returnPressed, this, &MainWindow::OnInput1Enter);
    connect(widgets_.tfInput2, &LongLineEdit::returnPressed, this, &MainWindow::OnInput2Enter);
    LetEnterPress(calc);
    LetEnterPress(reset);
    // Pasted text is filtered by WithoutBlanksBetweenDigits before the input field takes it.
    widgets_.tfInput1->setPastedTextFilter(WithoutBlanksBetweenDigits);
    widgets_.tfInput2->setPastedTextFilter(WithoutBlanksBetweenDigits);
    TellWhenPasteFails(widgets_.tfInput1);
    TellWhenPasteFails(widgets_.tfInput2);
    for (LongLineEdit* field :
         {widgets_.tfInput1, widgets_.tfInput2, widgets_.tfSolution, widgets_.tfRest}) {
        // Direct: the heap is ready before a pasted text is fetched or a copied one converted.
        connect(
            field, &LongLineEdit::textMoving, this,
            [this](qsizetype length) {
                // Example: a 10,000,000-character text readies 20,000,000 bytes; ReadyHeapForText
                // does nothing below heap::kLongNumberBytes or while a run is going.
                calculation_->ReadyHeapForText(2 * static_cast<std::uintmax_t>(length));
            },
            Qt::DirectConnection);
    }
}

// source is the model field to copy; WithModel reads the widgets first, so the copy takes the text
// shown now.
void MainWindow::ConnectCopy(QPushButton* button, TextBoxModel MainWindowModel::*source) {
    connect(button, &QPushButton::clicked, this,
            [this, source] { WithModel([&] { copyBuffer_ = (model_.*source).Text; }); });
}

// Writing into the model and then back through WithModel makes the pasted text appear in the field
// and updates the length tips.
void MainWindow::ConnectPaste(QPushButton* button, TextBoxModel MainWindowModel::*target) {
    connect(button, &QPushButton::clicked, this,
            [this, target] { WithModel([&] { (model_.*target).Text = copyBuffer_; }); });
}

// Tab order follows the layout table; names without a widget, and controls that take no focus such
// as labels, are skipped without breaking the chain.
void MainWindow::ChainTabOrder(QWidget* client) {
    QWidget* previous = nullptr;
    for (const TwipsRect& place : kMainWindowControls) {
        auto* widget = client->findChild<QWidget*>(QString::fromLatin1(place.name));
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
}

template <typename Change>
void MainWindow::WithModel(Change change) {
    binding_->ReadWidgets(model_);
    change();
    binding_->WriteWidgets(model_);
    ShowLengthTips(
        {widgets_.lbLength1, widgets_.lbLength2, widgets_.lbLengthSolution, widgets_.lbLengthRest});
}

// Runs one engine procedure, named by a member pointer, inside WithModel.
void MainWindow::RunEngine(void (Engine::*procedure)()) {
    WithModel([&] { (engine_.*procedure)(); });
}

void MainWindow::SetCaptions() {
    WithModel([&] { ui::SetCaptions(model_, splash_, about_); });
}

// The captions and the selected operation are in place before the window first shows; the splash
// is centred after the main window is shown.
void MainWindow::Load() {
    SetCaptions();
    RunEngine(&Engine::ShowOperation);
    widgets_.tfInput1->setFocus();
    show();
    // splash_ is checked because a splash window that has already closed leaves it null.
    if (splash_) splash_->ShowCentred();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A calculation still going is let go; it ends without touching the window.
    if (calculation_->Running()) {
        calculation_->Stop();
        EndBusy();
    }
    // Splash and About window go with the main window, so the program ends.
    if (splash_) splash_->close();
    about_->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::OnOptionClick() {
    RunEngine(&Engine::ShowOperation);
}

void MainWindow::OnCalcClick() {
    // Also guards Enter in the second input, which calls this handler.
    if (calculation_->Running()) return;  // a second "Calc!" starts nothing
    // The copies of the numbers and the run take their memory from a heap made ready for them;
    // the run hands it back when it ends.
    calculation_->ReadyHeapFor(static_cast<std::uintmax_t>(widgets_.tfInput1->length()) +
                               static_cast<std::uintmax_t>(widgets_.tfInput2->length()));
    binding_->ReadWidgets(model_);
    // The run takes the texts just read and works on them; the widgets go on showing their
    // own, and each handler reads them anew, so no other copy waits here.
    calculation_->Start(std::move(model_));
    for (TextBoxModel* box :
         {&model_.tfInput1, &model_.tfInput2, &model_.tfSolution, &model_.tfRest})
        std::string().swap(box->Text);
    // On a quick result, finished has already been emitted and handled, so the busy state is never
    // shown.
    if (calculation_->WaitForEnd(quickResultWait_)) return;
    busy_ = std::make_unique<BusyWindow>(widgets_, centralWidget());
    escape_->setEnabled(true);
    // The progress panel polls this callback for the work done and the work known so far.
    progress_->Begin(OperationWord(model_), [this] {
        return std::pair{calculation_->WorkDone(), calculation_->WorkKnown()};
    });
}

void MainWindow::OnCalculationFinished(Outcome outcome) {
    // The busy state ends before the result is written, so the fields are writable again; the
    // result is taken even when it is dropped.
    EndBusy();
    MainWindowModel result = calculation_->TakeResult();
    if (outcome == Outcome::Stopped) return;  // the window still shows what it did before
    model_ = std::move(result);
    // Cleared before the handover, so any text change that the handover makes to the words box
    // sets it again.
    wordsRewritten_ = false;
    binding_->HandOverToWidgets(model_);
    ShowLengthTips(
        {widgets_.lbLength1, widgets_.lbLength2, widgets_.lbLengthSolution, widgets_.lbLengthRest});
    // A refused character is selected in whichever input holds it.
    if (const auto refused = calculation_->LastRefusedCharacter()) {
        SelectRefusedCharacter(*refused, widgets_.tfInput1, widgets_.tfInput2);
    }
    ReadOutWords();
}

// Shared by Esc and the panel's stop button; does nothing when no run is going.
void MainWindow::OnStopClick() {
    if (!calculation_->Running()) return;
    calculation_->Stop();
    EndBusy();
    readOutNotice_->ReadOut(QStringLiteral("Berechnung abgebrochen."));
}

void MainWindow::EndBusy() {
    progress_->End();
    escape_->setEnabled(false);
    busy_.reset();
}

void MainWindow::ReadOutWords() {
    // Announcements are made only while an accessibility client is active.
    if (!QAccessible::isActive()) return;
    LongTextView* words = widgets_.tfSolutionWords;
    // Readers speak the changes of the control with the focus; unchanged words are told again.
    if (words->hasFocus()) {
        if (!wordsRewritten_) AnnounceText(words, words->toPlainText());
        return;
    }
    // One character more than is spoken tells the notice whether to cut.
    readOutNotice_->ReadOut(words->leadingText(ReadOutNotice::kMaxSpoken + 1));
}

void MainWindow::OnInput1Enter() {
    // Enter in the first input shows the lengths and moves on to the second input; during a run it
    // does nothing.
    if (calculation_->Running()) return;  // the lengths come with the result
    RunEngine(&Engine::ShowLengths);
    widgets_.tfInput2->setFocus();
}

void MainWindow::OnInput2Enter() {
    // Enter in the second input works as "Calc!".
    OnCalcClick();
}

void MainWindow::OnResetClick() {
    RunEngine(&Engine::ResetFields);
}

void MainWindow::OnInfoClick() {
    // The captions are refreshed on each opening; the About window is only created once and is
    // brought to the front each time.
    SetCaptions();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

}  // namespace quorvel::ui
