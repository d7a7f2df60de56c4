/*
 * Runs jobs from one locked queue on a fixed set of threads. A shared job is split by a counter,
 * from which the caller and the helpers each take the next index until none is left.
 */
#include "platform/graphics/Workers.hpp"

#include <algorithm>
#include <atomic>
#include <latch>

namespace vombu::platform {

int Workers::usualCount() {
    // An unknown number of cores is reported as 0, which also ends up as one thread. Two cores
    // give 1, and eight give 3.
    return std::clamp<int>(std::thread::hardware_concurrency() - 1, 1, 3);
}

// `threads` is the last member, so the threads are stopped and joined before the queue and the
// mutex go.
Workers::Workers(int count) {
    while (std::ssize(threads) < count) {
        threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void Workers::add(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    jobAdded.notify_one();
}

void Workers::share(std::size_t count, const std::function<void(std::size_t)>& job) {
    struct Progress {
        explicit Progress(std::size_t count) : undone(count) {}
        std::atomic<std::size_t> next = 0;
        std::latch undone;
    };
    // A thread that comes after this has returned finds no index left, and never touches `job`.
    const auto progress = std::make_shared<Progress>(count);
    const auto takePart = [progress, count, &job] {
        for (std::size_t index = 0; (index = progress->next++) < count;) {
            job(index);
            progress->undone.count_down();
        }
    };
    // Counts from one because the caller takes a part itself.
    for (std::size_t taking = 1; taking < count && taking <= threads.size(); ++taking) {
        add(takePart);
    }
    takePart();
    // Other threads may still be busy with their last index, and they use the caller's `job`.
    progress->undone.wait();
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked so that other threads can take jobs meanwhile, and a job can add more.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace vombu::platform
