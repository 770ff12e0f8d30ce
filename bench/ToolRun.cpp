/*
 * Runs the command-line tool with its output discarded and waits for it to end, and builds scratch
 * file paths that belong to this process alone.
 */
#include "ToolRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

bool RunTool(std::vector<std::string> args)
{
    // The tool's path goes first as argv[0]; args is taken by value, so this insert leaves the
    // caller's vector unchanged.
    args.insert(args.begin(), PCB_CLI);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output and standard error are both opened on /dev/null, so the tool
    // prints nothing.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, PCB_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The call counts as success only if the spawn worked, the child was reaped, it exited
    // normally and its code was zero; if the spawn fails, waitpid is never called.
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::filesystem::path Scratch(const std::string& name)
{
    // The process id keeps two bench runs apart: pid 4242 with name "a.csv" gives
    // "pcb-bench-4242-a.csv" in the temporary folder.
    return std::filesystem::temp_directory_path() / ("pcb-bench-" + std::to_string(getpid()) + "-" + name);
}
