#pragma once
// Whole-file reads and writes for the data folder. A write goes through a temporary file and a
// rename, so a crash or a full disk mid-write leaves the previous file whole.
#include <string>

namespace tr {

// Writes bytes to dir/file through a temporary file and a rename; creates dir if needed.
// `synced` also waits until the bytes and the rename are on the disk, for files written
// rarely that must survive a power cut (the profile, written at every kill, is not).
bool writeFileAtomically(const std::string& dir, const std::string& file, const std::string& bytes,
                         bool synced = false);
bool readWholeFile(const std::string& path, std::string& out);
// dir/file, with one separator between them.
std::string joinPath(const std::string& dir, const std::string& file);

}  // namespace tr
