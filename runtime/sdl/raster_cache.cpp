#include "runtime/sdl/raster_cache.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

namespace tr::sdl {

std::string RasterCache::defaultFolder() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.cache";
    else
        return {};
    const SDL_version* image = IMG_Linked_Version();
    char version[48];
    std::snprintf(version, sizeof version, "sprites-image%d.%d.%d", image->major, image->minor,
                  image->patch);
    return base + "/turret-road/" + version;
#endif
}

std::uint64_t RasterCache::hashOf(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

std::string RasterCache::pathOf(std::uint64_t artHash, int width, int height) const {
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.px", static_cast<unsigned long long>(artHash),
                  width, height);
    return folder_ + name;
}

PackedRaster RasterCache::read(std::uint64_t artHash, int width, int height) const {
    if (!enabled() || width <= 0 || height <= 0) return {};
    std::ifstream in(pathOf(artHash, width, height), std::ios::binary | std::ios::ate);
    if (!in) return {};
    // No coding takes more than two words a pixel; a longer file is damaged.
    const std::streamoff size = in.tellg();
    const std::streamoff most = std::streamoff(width + 1) * std::streamoff(height + 1) * 8 + 64;
    if (size <= 0 || size > most) return {};
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    PackedRaster raster = PackedRaster::fromBytes(std::move(bytes));
    // The raster's own size: the rasterizer may round the asked size up a pixel.
    if (raster.width() > width + 1 || raster.height() > height + 1) return {};
    return raster;
}

bool RasterCache::write(std::uint64_t artHash, int width, int height,
                        const PackedRaster& raster) const {
    if (!enabled() || raster.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string path = pathOf(artHash, width, height);
    // Written whole under a name of its own, then renamed: a reader never sees half an entry,
    // and two workers (or two games) writing the same one do not mix.
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string temporary = path + "." + std::to_string(random()) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(raster.bytes().data()),
                   std::streamsize(raster.bytes().size()));
        if (!file) {
            file.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (!ec) return true;
    std::filesystem::remove(temporary, ec);
    return false;
}

}  // namespace tr::sdl
