#include "platform/graphics/Workers.hpp"

namespace vombu::platform {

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

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (jobAdded.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace vombu::platform
