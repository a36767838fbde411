#pragma once
// The main window "frm": the calculator's one working window. Its handlers run the engine
// procedures on the model that the binding keeps in step with the widgets.

#include <QMainWindow>
#include <QPointer>
#include <chrono>
#include <memory>
#include <string>

#include "Engine.h"
#include "MainWindowModel.h"
#include "MainWindowWidgets.h"

class QPushButton;
class QShortcut;

namespace quorvel::platform {
class SystemAccess;
}

namespace quorvel::ui {

class AboutWindow;
class BackgroundCalculation;
class BusyWindow;
class ModelBinding;
class ProgressPanel;
class ReadOutNotice;
class SplashWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The splash and the About window come into being with the main window, hidden; the
    // splash's timer runs from then on. system serves the About window's Systeminfo button.
    explicit MainWindow(platform::SystemAccess& system, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: captions, Addition mode, then the main window and above it the
    // splash, neither of them waited for.
    void Load();

    // The splash while it is open (nullptr once it has closed), and the About window.
    SplashWindow* splash() const;
    AboutWindow* about() const { return about_; }

    // The calculation that "Calc!" hands to a thread of its own, and whether one runs.
    BackgroundCalculation& calculation() const { return *calculation_; }
    bool calculating() const;
    // How long "Calc!" waits for a quick result before the window shows it is busy.
    void setQuickResultWait(std::chrono::milliseconds wait) { quickResultWait_ = wait; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void OnOptionClick();
    void OnCalcClick();
    void OnInput1Enter();
    void OnInput2Enter();
    void OnResetClick();
    void OnInfoClick();
    void OnCalculationFinished(quorvel::Outcome outcome);
    void OnStopClick();

  private:
    void BuildControls(QWidget* client);
    void BuildMenu();
    void ChainTabOrder(QWidget* client);
    // A copy button puts the field's text into copyBuffer_; a paste button puts it back.
    void ConnectCopy(QPushButton* button, TextBoxModel MainWindowModel::*source);
    void ConnectPaste(QPushButton* button, TextBoxModel MainWindowModel::*target);

    // Reads the window into the model, runs change on it, and shows the result.
    template <typename Change>
    void WithModel(Change change);
    void RunEngine(void (Engine::*procedure)());
    void SetCaptions();
    // Has screen readers read out the words box after a calculation.
    void ReadOutWords();
    void BuildCalculation(QWidget* client);
    // The window leaves its busy state, as it was before "Calc!".
    void EndBusy();

    MainWindowModel model_;
    Engine engine_{model_};
    MainWindowWidgets widgets_;
    std::unique_ptr<ModelBinding> binding_;
    std::string copyBuffer_;       // the window's own copy buffer, not the system clipboard
    bool wordsRewritten_ = false;  // the words box took a new text since the handler began
    ReadOutNotice* readOutNotice_ = nullptr;
    QPointer<SplashWindow> splash_;
    AboutWindow* about_ = nullptr;  // hidden when closed, deleted with the main window
    BackgroundCalculation* calculation_ = nullptr;
    ProgressPanel* progress_ = nullptr;
    QShortcut* escape_ = nullptr;  // stops a calculation; enabled only while one runs
    std::unique_ptr<BusyWindow> busy_;
    // Below about this, a calculation shows at once, as if the window had waited for it.
    std::chrono::milliseconds quickResultWait_{50};
};

}  // namespace quorvel::ui
