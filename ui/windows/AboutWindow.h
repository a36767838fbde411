#pragma once
// The About window "frmAbout": product name, version, description and disclaimer, and the
// button that starts the system information tool. It is not modal; closing only hides it.

#include <QDialog>
#include <string>

class QLabel;

namespace quorvel::platform {
class SystemAccess;
}

namespace quorvel::ui {

// The texts that SetCaptions writes into the About window.
struct AboutCaptions {
    std::string caption;
    std::string lblTitle;
    std::string lblVersion;
    std::string lblDisclaimer;
    std::string lblDescription;
};

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    AboutWindow(platform::SystemAccess& system, QWidget* parent);

    void SetCaptions(const AboutCaptions& captions);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private slots:
    void OnSysInfoClick();

  private:
    QLabel* AddLabel(const char* name, bool blackText);

    platform::SystemAccess& system_;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QLabel* lblDisclaimer_ = nullptr;
};

}  // namespace quorvel::ui
