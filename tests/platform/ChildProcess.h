#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

/// Runs a program (by its path, or found on the PATH when the name has no "/") as a child
/// process of the test and waits for it: the test's environment without the variables named
/// in `removed` and with each "NAME=value" of `set` in place of the test's own, started in
/// `folder`, its standard error written to `stderrPath`. The exit status; -1 when it could not
/// start or did not end normally.
inline int RunChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& folder, const std::vector<std::string>& set,
                           const std::vector<std::string>& removed,
                           const std::string& stderrPath)
{
    std::vector<std::string> environment = set;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool kept = true;
        for (const std::string& gone : removed)
            kept = kept && gone != name;
        for (const std::string& own : set)
            kept = kept && own.compare(0, name.size() + 1, name + "=") != 0;
        if (kept)
            environment.push_back(text);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argumentTexts = {program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argumentTexts)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    const int failed =
        posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
