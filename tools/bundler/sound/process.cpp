/*
 * Runs a program as a child process in a given folder and waits for it to end. Its output and
 * errors go to one log file in that folder, which is read back as the answer or as the text of the
 * exception.
 */
#include "bundler/sound/process.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillory::bundler {
namespace {

constexpr const char* LOG_NAME = "output.log";

// The pointers borrow from the words, which must outlive them. The closing null marks the end of
// the list for posix_spawnp.
std::vector<char*> pointersTo(const Words& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words)
        pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

pid_t spawn(const Words& command, const Path& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the order they are added: the log opens inside the new folder, and stderr
    // then copies the redirected stdout.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, LOG_NAME, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    const Words environment{"LC_ALL=C", "HOME=."};
    pid_t child = 0;
    const int error = posix_spawnp(&child, command[0].c_str(), &actions, nullptr, pointersTo(command).data(),
                                   pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
    return child;
}

} // namespace

std::string runProgram(const Words& command, const Path& folder) {
    int status = 0;
    // Status 0 means a normal exit with code 0; a signal or another code counts as failure.
    const bool succeeded = waitpid(spawn(command, folder), &status, 0) > 0 && status == 0;
    std::string output = readFile(folder / LOG_NAME);
    if (!succeeded) throw std::runtime_error(fmt::format("{}\n{}", fmt::join(command, " "), output));
    return output;
}

} // namespace quillory::bundler
