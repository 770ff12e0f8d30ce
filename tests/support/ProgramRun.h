#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

// How a program run ended: its exit status (-1 when it did not exit) and what
// it wrote to standard output and standard error.
struct ProgramRun
{
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program as a user runs it, with input on standard input, in an
// environment without the caller's locale and display settings but those in
// environment; its streams pass through files in folder.
inline ProgramRun RunProgram(const std::filesystem::path& folder, const std::string& program,
                             const std::vector<std::string>& args, const std::string& input,
                             const std::vector<std::string>& environment)
{
    const auto path = [&folder](const char* name) { return (folder / name).string(); };
    std::ofstream(path("stdin"), std::ios::binary) << input;
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("LC_", 0) != 0 && variable.rfind("LANG", 0) != 0 && variable.rfind("DISPLAY=", 0) != 0 &&
            variable.rfind("WAYLAND_DISPLAY=", 0) != 0 && variable.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(variable);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argPointers;
    for (std::string& arg : argv)
        argPointers.push_back(arg.data());
    argPointers.push_back(nullptr);
    std::vector<char*> envPointers;
    for (std::string& variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, path("stdin").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, path("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, path("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0)
        return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto text = [&path](const char* name) {
        std::ifstream file(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    run.out = text("stdout");
    run.err = text("stderr");
    return run;
}
