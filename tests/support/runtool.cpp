#include "support/runtool.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/datapath.h"

extern char** environ;

std::string ToolPath(const std::string& name)
{
    const std::string self = GetProgramPath().str();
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

namespace {

// Waits for the child; with a limit, kills it once nSeconds have passed.
int WaitForChild(pid_t pid, int nSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    int status = 0;
    pid_t done = 0;
    while (nSeconds > 0 && (done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (nSeconds > 0 && done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return RUN_TIMED_OUT;
    }
    if (done == 0 && waitpid(pid, &status, 0) != pid)
        return -1;
    return done >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunProgramWithin(int nSeconds, const std::string& path, std::vector<std::string> args, const std::string& errPath,
                     const std::string& outPath)
{
    args.insert(args.begin(), path);
    std::vector<char*> argv;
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
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? WaitForChild(pid, nSeconds) : -1;
}
