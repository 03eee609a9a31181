/*
 * Starts programs with posix_spawn and collects their exit codes. The Run functions come down to
 * SpawnProgram followed by WaitForProgram, which polls until a deadline or, with a limit of 0,
 * blocks until the program ends. A failed start, a failed wait and death by a signal all give -1.
 */
#include "support/runtool.h"

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/datapath.h"

extern char** environ;

std::string ToolPath(const std::string& name)
{
    const std::string self = GetProgramPath().str();
    // Without a slash rfind gives npos, and npos + 1 is 0, so the bare name remains.
    return self.substr(0, self.rfind('/') + 1) + name;
}

int RunTool(const std::string& tool, std::vector<std::string> args, const std::string& errPath)
{
    return RunProgram(ToolPath(tool), std::move(args), errPath);
}

int RunProgram(const std::string& path, std::vector<std::string> args, const std::string& errPath,
               const std::string& outPath)
{
    return RunProgramWithin(0, path, std::move(args), errPath, outPath);
}

int WaitForProgram(pid_t pid, int nSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    int status = 0;
    pid_t done = 0;
    // done stays 0 while the program runs; with no limit the loop is skipped and done is still 0.
    while (nSeconds > 0 && (done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The second waitpid reaps the killed program, so no zombie is left. One that ends between the
    // last poll and the kill still counts as timed out.
    if (nSeconds > 0 && done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return RUN_TIMED_OUT;
    }
    // Only a call without a limit arrives here with done at 0.
    if (done == 0 && waitpid(pid, &status, 0) != pid)
        return -1;
    return done >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunProgramWithin(int nSeconds, const std::string& path, std::vector<std::string> args, const std::string& errPath,
                     const std::string& outPath)
{
    const pid_t pid = SpawnProgram(path, std::move(args), errPath, outPath);
    return pid > 0 ? WaitForProgram(pid, nSeconds) : -1;
}

pid_t SpawnProgram(const std::string& path, std::vector<std::string> args, const std::string& errPath,
                   const std::string& outPath)
{
    args.insert(args.begin(), path);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must not change from here until the spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!errPath.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!outPath.empty())
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // Does not search PATH, so a bare name means a file in the current folder; FindOnPath does the
    // search.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

std::string FindOnPath(const std::string& name)
{
    const char* pszPath = getenv("PATH");
    std::stringstream folders(pszPath ? pszPath : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH stands for the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}
