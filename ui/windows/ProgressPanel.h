#pragma once
// What a long calculation shows in place of the words box: a progress bar that says what is
// being worked out, and the button "Abbrechen". It appears only once the calculation has run
// for about half a second, so a quick one shows nothing of it.

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quorvel::ui {

class ProgressPanel : public QWidget {
    Q_OBJECT
  public:
    // Work done and work known so far, read from any thread's counters.
    using ProgressSource = std::function<std::pair<std::uint64_t, std::uint64_t>()>;

    static constexpr int kShowAfterMs = 500;

    // The panel covers `covered` (a sibling) whenever it is shown, wherever that one goes.
    explicit ProgressPanel(QWidget* covered);

    // A calculation named `work` ("Multiplikation") begins; its progress comes from source.
    void Begin(const QString& work, ProgressSource source);
    // The calculation is over: the panel goes, or never comes.
    void End();

  signals:
    // The panel has just appeared.
    void appeared();
    void stopClicked();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Appear();
    void ShowProgress();

    QWidget* covered_;
    QLabel* work_;
    QProgressBar* bar_;
    QPushButton* stop_;
    QTimer showTimer_;
    QTimer pollTimer_;
    ProgressSource source_;
};

}  // namespace quorvel::ui
