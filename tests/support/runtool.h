// Running the project's own programs from tests: they sit beside the test program in build/bin.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// The path of a program built beside the running test.
std::string ToolPath(const std::string& name);
// Runs a program without a shell; its exit code, or -1. Standard input is the null device, so the
// program never asks; standard error and output go to errPath and outPath when given.
int RunProgram(const std::string& path, std::vector<std::string> args, const std::string& errPath = "",
               const std::string& outPath = "");
// RunProgram with a time limit: a program still running after nSeconds is killed and the answer
// is RUN_TIMED_OUT.
constexpr int RUN_TIMED_OUT = -2;
int RunProgramWithin(int nSeconds, const std::string& path, std::vector<std::string> args,
                     const std::string& errPath = "", const std::string& outPath = "");
// Starts a program in the background as RunProgram does; its process id, or -1.
pid_t SpawnProgram(const std::string& path, std::vector<std::string> args, const std::string& errPath = "",
                   const std::string& outPath = "");
// Waits for a spawned program; its exit code, -1, or after nSeconds (0: no limit) RUN_TIMED_OUT with
// the program killed.
int WaitForProgram(pid_t pid, int nSeconds);
// The full path of a program found on PATH, or an empty string.
std::string FindOnPath(const std::string& name);
// RunProgram of a tool built beside the test.
int RunTool(const std::string& tool, std::vector<std::string> args, const std::string& errPath = "");
