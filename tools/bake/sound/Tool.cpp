/*
 * Starts a program, waits for it to end and gives back its output, which is collected in a file in
 * the program's folder and not through a pipe.
 */
#include "bake/sound/Tool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/support/BakeError.hpp"

namespace vombu::bake {
namespace {

// Taken relative to that folder, so a tool must not use this name for a file of its own.
constexpr auto logName = "printed.txt";

pid_t spawn(const fs::path& folder, Words& command) {
    std::vector<char*> arguments;
    // These point into the command's words, which must stay as they are until the program is
    // started.
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added. The folder has to change before the log is
    // opened in it, and standard error can follow standard output only once that leads to the log.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logName, O_WRONLY | O_CREAT | O_TRUNC,
                                     S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw BakeError(command[0], "cannot be started: " + std::generic_category().message(error));
    }
    return child;
}

bool succeeds(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A program that was ended by a signal has not succeeded either.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string runTool(const TemporaryFolder& folder, Words command) {
    const bool succeeded = succeeds(spawn(folder.path(), command));
    // Read before the outcome is looked at, so that the error can carry it.
    std::string printed = readFile(folder / logName);
    if (!succeeded) throw BakeError(command[0], "failed\n" + printed);
    return printed;
}

}  // namespace vombu::bake
