// A small pool of worker threads for the kernels' parallel loops.
#include "Parallel.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Checkpoints.h"
#include "NttTransforms.h"

namespace quorvel::kernels {
namespace {

// More threads than this gain little on memory-bound transforms and cost working memory.
constexpr std::size_t kMaxThreads = 4;

std::size_t HardwareThreads() {
    static const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
    return threads;
}

thread_local std::optional<std::size_t> chosenThreads;

// One part of a loop, with what the calling thread's part sees.
struct Part {
    std::function<void()> run;
    bool done = false;
    std::exception_ptr error;
};

class WorkerPool {
  public:
    explicit WorkerPool(std::size_t workers) {
        for (std::size_t k = 0; k < workers; ++k)
            workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    ~WorkerPool() {
        for (std::jthread& worker : workers_) worker.request_stop();
        wake_.notify_all();
    }

    void Post(Part* part) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(part);
        }
        wake_.notify_one();
    }

    // Runs `part` here if no worker has taken it yet; then waits until it has ended.
    void Finish(Part* part) {
        std::unique_lock lock(mutex_);
        if (auto it = std::find(queue_.begin(), queue_.end(), part); it != queue_.end()) {
            queue_.erase(it);
            lock.unlock();
            RunPart(part);
            return;
        }
        finished_.wait(lock, [part] { return part->done; });
    }

  private:
    static void RunPart(Part* part) {
        try {
            part->run();
        } catch (...) {
            part->error = std::current_exception();
        }
    }

    void Work(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, stop, [this] { return !queue_.empty(); });
            if (stop.stop_requested()) return;
            Part* part = queue_.front();
            queue_.pop_front();
            lock.unlock();
            RunPart(part);
            lock.lock();
            part->done = true;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::deque<Part*> queue_;
    std::vector<std::jthread> workers_;  // last member: the threads end before the rest goes
};

WorkerPool& Pool() {
    static WorkerPool pool(HardwareThreads() - 1);
    return pool;
}

}  // namespace

std::size_t ActiveThreads() {
    return chosenThreads ? *chosenThreads : HardwareThreads();
}

ScopedThreads::ScopedThreads(std::size_t threads) : saved_(chosenThreads) {
    chosenThreads = std::clamp<std::size_t>(threads, 1, HardwareThreads());
}
ScopedThreads::~ScopedThreads() {
    chosenThreads = saved_;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& part) {
    const std::size_t threads = std::min(ActiveThreads(), count);
    if (threads <= 1) {
        if (count > 0) part(0, count);
        return;
    }
    // Every part runs as this thread would, one thread each: loops inside a part stay serial.
    const CheckpointContext context = CurrentCheckpointContext();
    const ntt::Instructions instructions = ntt::ActiveInstructions();
    std::vector<Part> parts(threads);
    for (std::size_t k = 0; k < threads; ++k) {
        const std::size_t begin = count * k / threads, end = count * (k + 1) / threads;
        parts[k].run = [&part, context, instructions, begin, end] {
            const ScopedCheckpointContext checkpoints(context);
            const ntt::ScopedInstructions sameInstructions(instructions);
            const ScopedThreads oneThread(1);
            part(begin, end);
        };
    }
    WorkerPool& pool = Pool();
    std::size_t posted = 1;
    try {
        for (; posted < threads; ++posted) pool.Post(&parts[posted]);
        parts[0].run();
    } catch (...) {
        parts[0].error = std::current_exception();  // a failed Post skips the loop as a whole
    }
    for (std::size_t k = 1; k < posted; ++k) pool.Finish(&parts[k]);
    for (const Part& p : parts)
        if (p.error) std::rethrow_exception(p.error);
}

}  // namespace quorvel::kernels
