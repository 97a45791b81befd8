#pragma once
// Whole-file reads and writes for the data folder. A write goes through a temporary file and a
// rename, so a crash or a full disk mid-write leaves the previous file whole.
#include <cstddef>
#include <string>

namespace tr {

// Writes bytes to dir/file, creating dir if needed, atomically and durably: into a fresh
// temporary file beside the target (made exclusively under a new name, so no link or stale
// file is ever written through), synced, renamed over the target, and the folder synced.
// When dir/file is a symbolic link, the file it names is written, in that file's own folder,
// and the link stays. False, with `error` set when given, when any step fails.
bool writeFileAtomically(const std::string& dir, const std::string& file, const std::string& bytes,
                         std::string* error = nullptr);
// Whether a file name is one of the temporary names writeFileAtomically makes
// (".<file>.turret-road-tmp-<pid>-<n>").
bool isGameTemporary(const std::string& name);
// Removes from dir (and only there) every temporary file a killed write left behind. Call it
// only while no other copy of the game can be writing into dir.
void removeGameTemporaries(const std::string& dir);
// Removes from dir (and only there) the temporary files of dir/file under the names earlier
// versions used ("<file>.tmp", "<file>.tmp-<pid>-<n>").
void removeStaleTemporaries(const std::string& dir, const std::string& file);
bool readWholeFile(const std::string& path, std::string& out);
// Whether dir/file, every symbolic link on its way followed, names a place inside dir (the file
// itself need not exist).
bool staysInFolder(const std::string& dir, const std::string& file);
// dir/file, with one separator between them.
std::string joinPath(const std::string& dir, const std::string& file);

enum class ReadResult { Ok, Missing, Failed, TooLarge };
// Reads a data file of at most maxBytes, telling a file that is not there from one that cannot
// be read or is too large: only the first may be replaced by a fresh file. Anything but a
// regular file (a folder, a pipe that would block) counts as unreadable.
ReadResult readDataFile(const std::string& path, std::size_t maxBytes, std::string& out);

}  // namespace tr
