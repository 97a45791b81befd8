// Any bytes as the profile file: reading must give a number or the default, writing must
// keep the file readable, and nothing may crash. The file lives in memory, read and written by
// the game's own profile storage, so a run costs no disk sync.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/io/data_files.h"
#include "runtime/io/file_storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto files = std::make_shared<tr::MemoryFiles>();
    files->replace("TDData.ini", std::string(reinterpret_cast<const char*>(data), size));
    {
        tr::IniFileStorage ini(files);
        ini.readNumber("TDData.ini", "Statistics", "Stat6", 0);
        ini.writeNumber("TDData.ini", "Statistics", "Stat6", 42);
        if (ini.readNumber("TDData.ini", "Statistics", "Stat6", 0) != 42) __builtin_trap();
    }
    // What was written reads back the same at the next start, unless the file was refused.
    std::string written;
    if (files->read("TDData.ini", tr::IniFileStorage::kMaxBytes, written) == tr::ReadResult::Ok &&
        written != std::string(reinterpret_cast<const char*>(data), size)) {
        tr::IniFileStorage next(files);
        if (next.readNumber("TDData.ini", "Statistics", "Stat6", 0) != 42) __builtin_trap();
    }
    return 0;
}
