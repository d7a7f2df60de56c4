/*
 * Takes CPU times from the POSIX clocks, and memory and thread states from the text files under
 * /proc.
 */
#include "Usage.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace vombu::bench {
namespace {

namespace fs = std::filesystem;

Millis timeOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// The word after `label` in a status file.
std::string statusOf(const fs::path& task, std::string_view label) {
    // A thread can end while the folder is being listed. Its file then doesn't open, the word
    // stays empty and the thread doesn't count as running.
    std::ifstream status(task / "status");
    std::string word;
    while (status >> word && word != label) continue;
    status >> word;
    return word;
}

double megabytes(std::string_view label) {
    // The kernel gives these in units of 1024 bytes.
    return std::stod(statusOf("/proc/self", label)) / 1024;
}

}  // namespace

Millis threadCpuTime() {
    return timeOn(CLOCK_THREAD_CPUTIME_ID);
}

Millis processCpuTime() {
    return timeOn(CLOCK_PROCESS_CPUTIME_ID);
}

double residentMemory() {
    return megabytes("VmRSS:");
}

double peakResidentMemory() {
    return megabytes("VmHWM:");
}

bool otherThreadsBusy() {
    const auto running = [](const fs::path& task) { return statusOf(task, "State:") == "R"; };
    // The caller is itself running as it asks, hence more than one.
    return std::ranges::count_if(fs::directory_iterator("/proc/self/task"), running) > 1;
}

}  // namespace vombu::bench
