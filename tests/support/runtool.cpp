#include "support/runtool.h"

#include <fcntl.h>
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
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
