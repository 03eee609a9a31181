// The scratch folder of a fuzz target that reads its input from a file: made on first use below
// the temporary folder, removed when the process ends, and set as the game and face-file folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The folder, with a trailing separator.
const std::string& FuzzFolder();
// Writes the input as the file name in the folder and answers its path.
std::string WriteFuzzFile(const char* name, const uint8_t* data, size_t size);
