#include "BackgroundCalculation.h"

#include <QTimer>

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

#include "LongRunHeap.h"

namespace quorvel::ui {
namespace {

// How long the window, closing, waits for its runs to honour the stop before it lets them
// end alone.
constexpr std::chrono::milliseconds kStopGrace{500};

// Texts of a run, in bytes, after which the memory it freed is handed back: that takes a few
// milliseconds, and shorter runs leave little behind.
constexpr std::size_t kLongTexts = std::size_t{16} << 20;
constexpr std::chrono::milliseconds kGiveBackDelay{250};

}  // namespace

// What one run owns. The calculating thread shares it with the window and may outlive it.
struct BackgroundCalculation::Job {
    explicit Job(MainWindowModel window) : model(std::move(window)) {}

    MainWindowModel model;
    Engine engine{model};
    std::stop_source stop;
    RunControl control{stop.get_token()};
    Outcome outcome = Outcome::Failed;
    std::optional<RefusedCharacter> refused;

    std::mutex mutex;
    std::condition_variable endedSignal;
    bool ended = false;                         // guarded by mutex
    BackgroundCalculation* receiver = nullptr;  // guarded by mutex; nullptr once let go

    bool Ended() {
        std::lock_guard lock(mutex);
        return ended;
    }
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return endedSignal.wait_until(lock, deadline, [this] { return ended; });
    }
    void LetGo() {
        stop.request_stop();
        std::lock_guard lock(mutex);
        receiver = nullptr;
    }
};

BackgroundCalculation::BackgroundCalculation(QObject* parent) : QObject(parent) {}

BackgroundCalculation::~BackgroundCalculation() {
    for (Run& run : runs_) run.job->LetGo();
    const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
    for (Run& run : runs_) {
        if (run.job->WaitUntil(deadline)) {
            run.thread.join();
        } else {
            run.thread.detach();  // it holds its job alive and reports to no one
        }
    }
}

void BackgroundCalculation::ReadyHeapFor(std::uintmax_t inputBytes) {
    heap::PrepareForLongNumbers(inputBytes);
}

void BackgroundCalculation::ReadyHeapForText(std::uintmax_t bytes) {
    if (bytes < heap::kLongNumberBytes || Running()) return;
    heap::PrepareForLongNumbers(bytes);
    memoryToGiveBack_ = true;
    QTimer::singleShot(kGiveBackDelay, this, &BackgroundCalculation::GiveBackMemory);
}

void BackgroundCalculation::GiveBackMemory() {
    if (!memoryToGiveBack_ || Running()) return;
    heap::GiveBackFreedMemory();
    memoryToGiveBack_ = false;
}

void BackgroundCalculation::Start(MainWindowModel window) {
    assert(!Running());
    JoinEndedRuns();
    auto job = std::make_shared<Job>(std::move(window));
    job->receiver = this;
    current_ = job;
    std::thread thread([job, hook = beforeEngine_] {
        if (hook) hook(job->control);
        job->outcome = job->engine.Calculate(job->control);
        job->refused = job->engine.LastRefusedCharacter();
        {
            std::lock_guard lock(job->mutex);
            job->ended = true;
            // Posted under the lock: a receiver that lets go first never gets it.
            if (job->receiver != nullptr) {
                QMetaObject::invokeMethod(job->receiver, &BackgroundCalculation::Deliver,
                                          Qt::QueuedConnection);
            }
        }
        job->endedSignal.notify_all();
    });
    runs_.push_back({std::move(job), std::move(thread)});
}

void BackgroundCalculation::Stop() {
    if (!Running()) return;
    current_->LetGo();
    current_.reset();
    JoinEndedRuns();
    // What the stopped run took goes back once it has ended, in a few milliseconds.
    memoryToGiveBack_ = true;
    QTimer::singleShot(kGiveBackDelay, this, &BackgroundCalculation::GiveBackMemory);
}

bool BackgroundCalculation::WaitForEnd(std::chrono::milliseconds timeout) {
    if (!Running()) return true;
    if (!current_->WaitUntil(std::chrono::steady_clock::now() + timeout)) return false;
    Deliver();
    return true;
}

std::size_t BackgroundCalculation::RunsGoing() const {
    return static_cast<std::size_t>(std::count_if(
        runs_.begin(), runs_.end(), [](const Run& run) { return !run.job->Ended(); }));
}

std::uint64_t BackgroundCalculation::WorkDone() const {
    return current_ ? current_->control.WorkDone() : 0;
}

std::uint64_t BackgroundCalculation::WorkKnown() const {
    return current_ ? current_->control.WorkKnown() : 0;
}

MainWindowModel BackgroundCalculation::TakeResult() {
    return std::move(result_);
}

void BackgroundCalculation::SetBeforeEngine(std::function<void(RunControl&)> hook) {
    beforeEngine_ = std::move(hook);
}

void BackgroundCalculation::Deliver() {
    // A posted delivery may come after WaitForEnd delivered, or for a run let go since.
    if (!current_ || !current_->Ended()) return;
    std::shared_ptr<Job> job = std::move(current_);
    JoinEndedRuns();
    result_ = std::move(job->model);
    refused_ = job->refused;
    const std::size_t inputs = result_.tfInput1.Text.size() + result_.tfInput2.Text.size();
    const std::size_t texts = inputs + result_.tfSolution.Text.size() + result_.tfRest.Text.size();
    emit finished(job->outcome);
    // The run's working state goes with its job; the texts the window showed before went while
    // it took the result.
    job.reset();
    if (texts >= kLongTexts || inputs >= heap::kLongNumberBytes) {
        // Once the window has shown the result, unless the next run has begun: handing the
        // pages back takes milliseconds.
        memoryToGiveBack_ = true;
        QTimer::singleShot(kGiveBackDelay, this, &BackgroundCalculation::GiveBackMemory);
    }
}

void BackgroundCalculation::JoinEndedRuns() {
    auto ended = [this](Run& run) {
        if (run.job == current_ || !run.job->Ended()) return false;
        run.thread.join();
        return true;
    };
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), ended), runs_.end());
}

}  // namespace quorvel::ui
