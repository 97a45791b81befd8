// Any bytes as the profile file: reading must give a number or the default, writing must
// keep the file readable, and nothing may crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/file_storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string dir =
        (std::filesystem::temp_directory_path() / "turret-road-fuzz-ini").string();
    tr::writeFileAtomically(dir, "TDData.ini",
                            std::string(reinterpret_cast<const char*>(data), size));
    tr::IniFileStorage ini(dir);
    ini.readNumber("TDData.ini", "Statistics", "Stat6", 0);
    ini.writeNumber("TDData.ini", "Statistics", "Stat6", 42);
    if (ini.readNumber("TDData.ini", "Statistics", "Stat6", 0) != 42) __builtin_trap();
    return 0;
}
