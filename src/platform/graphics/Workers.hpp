#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vombu::platform {

// A few threads that work through jobs in order. Jobs not begun when it goes are dropped.
class Workers {
public:
    // A few, leaving a core for the thread that gives the jobs.
    static int usualCount();

    explicit Workers(int count = usualCount());

    void add(std::function<void()> job);
    // Does the job for every index below `count`, on the caller's thread and on any that are free.
    void share(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

}  // namespace vombu::platform
