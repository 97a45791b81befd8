#include "runtime/sdl/raster_cache.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace tr::sdl {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'R', 'C'};
constexpr std::uint8_t kFormat = 1;
constexpr size_t kHeaderSize = 16;  // magic, format, opaque, two spare, width, height
// A control word's top bit: the next pixel repeats (count) times; else (count) pixels follow.
constexpr std::uint32_t kRunBit = 0x80000000u;
constexpr std::uint32_t kMaxCount = 0x7fffffffu;
// A run shorter than this is cheaper kept among the literal pixels around it.
constexpr size_t kMinRun = 3;

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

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

std::vector<std::uint8_t> RasterCache::encode(const std::uint32_t* pixels, size_t count) {
    std::vector<std::uint8_t> out;
    size_t i = 0;
    while (i < count) {
        size_t run = 1;
        while (i + run < count && run < kMaxCount && pixels[i + run] == pixels[i]) ++run;
        if (run >= kMinRun) {
            put32(out, kRunBit | static_cast<std::uint32_t>(run));
            put32(out, pixels[i]);
            i += run;
            continue;
        }
        // Literal pixels up to the next run worth coding.
        size_t end = i;
        while (end < count && end - i < kMaxCount) {
            size_t same = 1;
            while (end + same < count && same < kMinRun && pixels[end + same] == pixels[end])
                ++same;
            if (same >= kMinRun) break;
            end += same;
        }
        put32(out, static_cast<std::uint32_t>(end - i));
        for (; i < end; ++i) put32(out, pixels[i]);
    }
    return out;
}

bool RasterCache::decode(const std::uint8_t* bytes, size_t size, std::uint32_t* pixels,
                         size_t count) {
    size_t at = 0, filled = 0;
    while (filled < count) {
        if (size - at < 4) return false;
        const std::uint32_t word = get32(bytes + at);
        at += 4;
        const size_t n = word & kMaxCount;
        if (n == 0 || n > count - filled) return false;
        if (word & kRunBit) {
            if (size - at < 4) return false;
            const std::uint32_t pixel = get32(bytes + at);
            at += 4;
            for (size_t k = 0; k < n; ++k) pixels[filled++] = pixel;
        } else {
            if ((size - at) / 4 < n) return false;
            for (size_t k = 0; k < n; ++k, at += 4) pixels[filled++] = get32(bytes + at);
        }
    }
    return at == size;
}

SDL_Surface* RasterCache::read(std::uint64_t artHash, int width, int height, bool& opaque) const {
    if (!enabled() || width <= 0 || height <= 0) return nullptr;
    std::ifstream in(pathOf(artHash, width, height), std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        bytes[4] != kFormat)
        return nullptr;
    // The raster's own size: the rasterizer may round the asked size up a pixel.
    const std::uint32_t storedWidth = get32(&bytes[8]), storedHeight = get32(&bytes[12]);
    if (storedWidth == 0 || storedHeight == 0 || storedWidth > std::uint32_t(width) + 1 ||
        storedHeight > std::uint32_t(height) + 1)
        return nullptr;
    width = static_cast<int>(storedWidth);
    height = static_cast<int>(storedHeight);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    std::vector<std::uint32_t> pixels(size_t(width) * size_t(height));
    if (!decode(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize, pixels.data(),
                pixels.size())) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    pixels.data() + size_t(y) * size_t(width), size_t(width) * 4);
    opaque = bytes[5] != 0;
    return s;
}

void RasterCache::write(std::uint64_t artHash, int width, int height, const SDL_Surface* s,
                        bool opaque) const {
    if (!enabled() || !s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    std::vector<std::uint32_t> pixels(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(pixels.data() + size_t(y) * size_t(s->w),
                    static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                    size_t(s->w) * 4);
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    out.push_back(kFormat);
    out.push_back(opaque ? 1 : 0);
    out.push_back(0);
    out.push_back(0);
    put32(out, std::uint32_t(s->w));
    put32(out, std::uint32_t(s->h));
    const std::vector<std::uint8_t> body = encode(pixels.data(), pixels.size());
    out.insert(out.end(), body.begin(), body.end());

    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::string path = pathOf(artHash, width, height);
    // Written whole under a name of its own, then renamed: a reader never sees half an entry,
    // and two workers (or two games) writing the same one do not mix.
    thread_local std::mt19937_64 random{std::random_device{}()};
    const std::string temporary = path + "." + std::to_string(random()) + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
        if (!file) {
            file.close();
            std::filesystem::remove(temporary, ec);
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
}

}  // namespace tr::sdl
