// Any bytes as the profile file: reading must give a number or the default, writing must
// keep the file readable, and nothing may crash.
#include <cstdint>
#include <string>

#include "runtime/file_storage.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder per process: runs side by side must not overwrite each other's file.
    static const testing_support::TempDir temp;
    const std::string& dir = temp.path();
    tr::writeFileAtomically(dir, "TDData.ini",
                            std::string(reinterpret_cast<const char*>(data), size));
    tr::IniFileStorage ini(dir);
    ini.readNumber("TDData.ini", "Statistics", "Stat6", 0);
    ini.writeNumber("TDData.ini", "Statistics", "Stat6", 42);
    if (ini.readNumber("TDData.ini", "Statistics", "Stat6", 0) != 42) __builtin_trap();
    return 0;
}
