#pragma once
// "Calc!" on a thread of its own. Each run has its own model and engine, so the window keeps
// painting and answering while it goes on; the window reads its progress, may ask it to stop,
// and takes the finished model back on its own thread. A stopped run is let go: the window
// gets control back at once, and the run ends at its next checkpoint without touching it.

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "Engine.h"
#include "MainWindowModel.h"

namespace quorvel::ui {

class BackgroundCalculation : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundCalculation(QObject* parent = nullptr);
    // Stops every run still going; waits for them a short while, then lets them end alone.
    ~BackgroundCalculation() override;

    // Readies the heap for a run on numbers of inputBytes bytes, before the window copies
    // them; a quarter of a second after the run it is handed back.
    void ReadyHeapFor(std::uintmax_t inputBytes);
    // Readies the heap in the same way for a text of up to bytes bytes put into a number
    // outside a run (a paste, a drop) and hands it back a quarter of a second later. What is
    // readied and not used costs no memory.
    void ReadyHeapForText(std::uintmax_t bytes);
    // Starts "Calc!" on window, the main window's texts as they stand. finished follows on
    // this object's thread. Precondition: !Running().
    void Start(MainWindowModel window);
    bool Running() const { return current_ != nullptr; }
    // Runs whose threads still work: the current one and those let go that have not ended.
    std::size_t RunsGoing() const;

    // Asks the run to stop and lets it go; finished is not emitted for it. No-op when idle.
    void Stop();

    // Waits up to timeout for the run to end; when it ends in time, finished is emitted
    // before this returns. Says whether the run is over.
    bool WaitForEnd(std::chrono::milliseconds timeout);

    // The run's progress so far, in its own units (0 of 0 while nothing is known yet).
    std::uint64_t WorkDone() const;
    std::uint64_t WorkKnown() const;

    // After finished: the model as the run left it, and where a refused character stands.
    MainWindowModel TakeResult();
    std::optional<RefusedCharacter> LastRefusedCharacter() const { return refused_; }

    // For tests: runs on the calculating thread before the engine, with the run's control.
    void SetBeforeEngine(std::function<void(RunControl&)> hook);

  signals:
    void finished(quorvel::Outcome outcome);

  private:
    // Hands back the memory a long run left, unless a run is going.
    void GiveBackMemory();

    struct Job;
    struct Run {
        std::shared_ptr<Job> job;
        std::thread thread;
    };

    // The current run has ended: joins it and emits finished (once).
    void Deliver();
    // Joins the runs let go that have ended since.
    void JoinEndedRuns();

    std::shared_ptr<Job> current_;
    std::vector<Run> runs_;  // the current one and those let go, until each has ended
    std::function<void(RunControl&)> beforeEngine_;
    MainWindowModel result_;
    std::optional<RefusedCharacter> refused_;
    bool memoryToGiveBack_ = false;  // a long run has ended, its freed memory is still held
};

}  // namespace quorvel::ui
