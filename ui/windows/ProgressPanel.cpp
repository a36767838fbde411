/*
 * Shows a panel over a sibling widget while a calculation runs. Begin arms a single-shot timer;
 * only when it fires after kShowAfterMs does Appear give the panel the covered widget's geometry,
 * raise it and start polling the progress source every kPollMs. End stops both timers and drops
 * the source, so a calculation that ends before the delay never shows the panel. An event filter
 * on the covered widget keeps the panel on top of it while it moves or resizes.
 */
#include "ProgressPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace quorvel::ui {
namespace {

constexpr int kPollMs = 100;
// The bar counts in thousandths, fine enough for any width of the window.
constexpr int kBarSteps = 1000;

}  // namespace

// The panel's parent is the covered widget's parent, so both share coordinates and covered's
// geometry can be copied as is.
ProgressPanel::ProgressPanel(QWidget* covered)
    : QWidget(covered->parentWidget()),
      covered_(covered),
      work_(new QLabel(this)),
      bar_(new QProgressBar(this)),
      stop_(new QPushButton(QStringLiteral("A&bbrechen"), this)) {
    setObjectName(QStringLiteral("calculationProgress"));
    // Fills the background so the covered widget does not show through.
    setAutoFillBackground(true);
    bar_->setObjectName(QStringLiteral("calculationProgressBar"));
    work_->setObjectName(QStringLiteral("calculationProgressText"));
    bar_->setTextVisible(true);
    bar_->setFormat(QStringLiteral("%p %"));
    stop_->setObjectName(QStringLiteral("bsStop"));
    stop_->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(work_);
    layout->addWidget(bar_, 1);
    layout->addWidget(stop_);
    connect(stop_, &QPushButton::clicked, this, &ProgressPanel::stopClicked);

    showTimer_.setSingleShot(true);
    showTimer_.setInterval(kShowAfterMs);
    connect(&showTimer_, &QTimer::timeout, this, &ProgressPanel::Appear);
    pollTimer_.setInterval(kPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &ProgressPanel::ShowProgress);
    covered_->installEventFilter(this);
    hide();
}

void ProgressPanel::Begin(const QString& work, ProgressSource source) {
    // The word stays beside the bar, also while the bar only shows that work goes on.
    work_->setText(work + QStringLiteral(" läuft …"));
    bar_->setAccessibleName(QStringLiteral("Fortschritt: ") + work);
    source_ = std::move(source);
    showTimer_.start();
}

void ProgressPanel::End() {
    showTimer_.stop();
    pollTimer_.stop();
    // With no source, a ShowProgress still due from the poll timer returns at once.
    source_ = nullptr;
    hide();
}

bool ProgressPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == covered_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setGeometry(covered_->geometry());
    return QWidget::eventFilter(watched, event);
}

void ProgressPanel::Appear() {
    setGeometry(covered_->geometry());
    ShowProgress();
    raise();
    show();
    pollTimer_.start();
    emit appeared();
}

void ProgressPanel::ShowProgress() {
    if (!source_) return;
    const auto [done, known] = source_();
    // A zero total also keeps the division below from dividing by zero.
    if (known == 0) {
        // Nothing counted yet: the bar only says that the work goes on.
        bar_->setRange(0, 0);
        return;
    }
    bar_->setRange(0, kBarSteps);
    // min keeps the bar at most full when done runs past known; for example done 250 of known 1000
    // gives 250 of 1000 steps, shown as 25 %.
    const double share = static_cast<double>(std::min(done, known)) / static_cast<double>(known);
    bar_->setValue(static_cast<int>(share * kBarSteps));
}

}  // namespace quorvel::ui
