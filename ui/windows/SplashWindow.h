#pragma once
// The splash window "frmSplash": greets the user at start and closes itself after three
// seconds, on a click on its frame, or on a key press. A click on a label does nothing.

#include <QWidget>
#include <string>

class QFrame;
class QLabel;
class QTimer;

namespace quorvel::ui {

// The texts that SetCaptions writes into the splash window, by label.
struct SplashCaptions {
    std::string lblCompany;
    std::string lblCompanyProduct;
    std::string lblProductName;
    std::string lblVersion;
    std::string lbWeb;
};

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // Created hidden; the timer runs from here on. The window deletes itself when it closes.
    explicit SplashWindow(QWidget* parent);

    void SetCaptions(const SplashCaptions& captions);
    // Shows the window centred on the screen, above the main window, without waiting.
    void ShowCentred();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void OnTimer();

  private:
    QLabel* AddLabel(const char* name, const QFont& font);
    // Gives an auto-sized label the size of its text; a right-aligned one keeps its right edge.
    static void FitToText(QLabel* label);

    QFrame* frame1_ = nullptr;
    QLabel* lblCompanyProduct_ = nullptr;
    QLabel* lblProductName_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblCompany_ = nullptr;
    QLabel* lbWeb_ = nullptr;
    QTimer* tmSplashtimer_ = nullptr;
    bool pressedOnFrame_ = false;
};

}  // namespace quorvel::ui
