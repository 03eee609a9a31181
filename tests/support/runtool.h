// Running the project's own programs from tests: they sit beside the test program in build/bin.
#pragma once

#include <string>
#include <vector>

// The path of a program built beside the running test.
std::string ToolPath(const std::string& name);
// Runs a tool without a shell; its exit code, or -1. Standard input is the null device, so the
// tool never asks; standard error goes to errPath when given.
int RunTool(const std::string& tool, std::vector<std::string> args, const std::string& errPath = "");
