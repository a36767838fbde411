#pragma once
// The main window "frm": the calculator's one working window. Its handlers run the engine
// procedures on the model that the binding keeps in step with the widgets.

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "Engine.h"
#include "MainWindowModel.h"
#include "MainWindowWidgets.h"

class QPushButton;

namespace quorvel::platform {
class SystemAccess;
}

namespace quorvel::ui {

class AboutWindow;
class ModelBinding;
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

  protected:
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void OnOptionClick();
    void OnCalcClick();
    void OnInput1Enter();
    void OnInput2Enter();
    void OnResetClick();
    void OnInfoClick();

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

    MainWindowModel model_;
    Engine engine_{model_};
    MainWindowWidgets widgets_;
    std::unique_ptr<ModelBinding> binding_;
    std::string copyBuffer_;       // the window's own copy buffer, not the system clipboard
    bool wordsRewritten_ = false;  // the words box took a new text since the handler began
    ReadOutNotice* readOutNotice_ = nullptr;
    QPointer<SplashWindow> splash_;
    AboutWindow* about_ = nullptr;  // hidden when closed, deleted with the main window
};

}  // namespace quorvel::ui
