// Any bytes as the road table: a line it cannot read is named in the error, and every road it
// takes answers for every position along it without a crash.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/world/road.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::Roads roads;
    std::string error;
    if (!roads.parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
        if (error.find("line") == std::string::npos) __builtin_trap();
        return 0;
    }
    if (!error.empty()) __builtin_trap();
    const double positions[] = {0, 0.25, 0.5, 1, -1, 2, std::numeric_limits<double>::quiet_NaN()};
    for (tr::RoadId id = 0; id < roads.count(); ++id) {
        const tr::Road& r = roads.get(id);
        if (roads.find(r.name()) == tr::kNoRoad) __builtin_trap();
        for (double p : positions) {
            tr::RoadPoint pt = r.pointAt(p);
            (void)r.directionAt(p);
            // A road of finite length gives finite points wherever it is asked.
            if (std::isfinite(r.length()) && !std::isnan(p) &&
                !(std::isfinite(pt.x) && std::isfinite(pt.y)))
                __builtin_trap();
        }
    }
    return 0;
}
