#pragma once
// Opening a command script named on the command line, with a clear reason when it cannot be.
#include <fstream>
#include <string>

namespace tr {

// Opens `path` for reading as a script: a file, a pipe or a device, never a folder. False with
// `error` set ("cannot read script 'x': it is a folder").
bool openScriptFile(const std::string& path, std::ifstream& in, std::string& error);

}  // namespace tr
