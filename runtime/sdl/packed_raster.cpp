#include "runtime/sdl/packed_raster.h"

#include <algorithm>
#include <cstring>
#include <memory>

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
// Larger pictures are refused as damaged rather than allocated.
constexpr std::uint32_t kMaxSide = 1u << 15;

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Room for one band of pixels, kept from one raster to the next on each thread: a new block
// for every texture would be fresh pages, each zeroed and mapped by the kernel on first touch
// (above glibc's mapping threshold every block is). Each band is written in full before use.
std::uint32_t* bandBuffer(size_t pixels) {
    thread_local std::unique_ptr<std::uint32_t[]> buffer;
    thread_local size_t size = 0;
    if (size < pixels) {
        buffer.reset();
        buffer.reset(new std::uint32_t[pixels]);
        size = pixels;
    }
    return buffer.get();
}

// Walks the coded words, writing the pixels when `pixels` is not null; false unless the
// words make exactly `count` pixels.
bool walk(const std::uint8_t* bytes, size_t size, std::uint32_t* pixels, size_t count) {
    size_t at = 0, filled = 0;
    while (filled < count) {
        if (size - at < 4) return false;
        const std::uint32_t word = get32(bytes + at);
        at += 4;
        const size_t n = word & kMaxCount;
        if (n == 0 || n > count - filled) return false;
        if (word & kRunBit) {
            if (size - at < 4) return false;
            if (pixels) std::fill_n(pixels + filled, n, get32(bytes + at));
            at += 4;
        } else {
            if ((size - at) / 4 < n) return false;
            if (pixels)
                for (size_t k = 0; k < n; ++k) pixels[filled + k] = get32(bytes + at + 4 * k);
            at += 4 * n;
        }
        filled += n;
    }
    return at == size;
}

}  // namespace

void PackedRaster::encode(const std::uint32_t* pixels, size_t count,
                          std::vector<std::uint8_t>& out) {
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
}

std::vector<std::uint8_t> PackedRaster::encode(const std::uint32_t* pixels, size_t count) {
    std::vector<std::uint8_t> out;
    encode(pixels, count, out);
    return out;
}

bool PackedRaster::decode(const std::uint8_t* bytes, size_t size, std::uint32_t* pixels,
                          size_t count) {
    return pixels && walk(bytes, size, pixels, count);
}

PackedRaster PackedRaster::pack(const SDL_Surface* s, bool opaque) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || s->w <= 0 || s->h <= 0) return {};
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    out.push_back(kFormat);
    out.push_back(opaque ? 1 : 0);
    out.push_back(0);
    out.push_back(0);
    put32(out, std::uint32_t(s->w));
    put32(out, std::uint32_t(s->h));
    const size_t count = size_t(s->w) * size_t(s->h);
    if (s->pitch == s->w * 4) {
        // The usual case: the rows follow each other, so they are coded where they are.
        encode(static_cast<const std::uint32_t*>(s->pixels), count, out);
    } else {
        std::vector<std::uint32_t> pixels(count);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(pixels.data() + size_t(y) * size_t(s->w),
                        static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                        size_t(s->w) * 4);
        encode(pixels.data(), count, out);
    }
    // The coding grew the vector by doubling; a kept raster holds only its bytes.
    out.shrink_to_fit();
    return PackedRaster(std::move(out));
}

PackedRaster PackedRaster::fromBytes(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        bytes[4] != kFormat)
        return {};
    const std::uint32_t w = get32(&bytes[8]), h = get32(&bytes[12]);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return {};
    if (!walk(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize, nullptr, size_t(w) * h))
        return {};
    return PackedRaster(std::move(bytes));
}

int PackedRaster::width() const {
    return empty() ? 0 : static_cast<int>(get32(&bytes_[8]));
}
int PackedRaster::height() const {
    return empty() ? 0 : static_cast<int>(get32(&bytes_[12]));
}
bool PackedRaster::opaque() const {
    return !empty() && bytes_[5] != 0;
}

SDL_Surface* PackedRaster::unpack() const {
    if (empty()) return nullptr;
    const int w = width(), h = height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const size_t count = size_t(w) * size_t(h);
    const std::uint8_t* body = bytes_.data() + kHeaderSize;
    const size_t size = bytes_.size() - kHeaderSize;
    bool ok = false;
    if (s->pitch == w * 4) {
        ok = decode(body, size, static_cast<std::uint32_t*>(s->pixels), count);
    } else {
        std::vector<std::uint32_t> pixels(count);
        ok = decode(body, size, pixels.data(), count);
        for (int y = 0; ok && y < h; ++y)
            std::memcpy(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch,
                        pixels.data() + size_t(y) * size_t(w), size_t(w) * 4);
    }
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool PackedRaster::unpackBands(
    const std::function<void(int firstRow, int rows, const std::uint32_t* pixels)>& band) const {
    if (empty()) return false;
    const size_t w = size_t(width()), h = size_t(height());
    // About a quarter of a megabyte of pixels at a time.
    const size_t bandRows = std::max<size_t>(1, (size_t(1) << 16) / w);
    const size_t bandSize = std::min(h, bandRows) * w;
    std::uint32_t* const pixels = bandBuffer(bandSize);
    size_t inBand = 0, row = 0;
    const auto put = [&](size_t n, const std::uint8_t* literal, std::uint32_t repeat) {
        while (n > 0) {
            const size_t take = std::min(n, bandSize - inBand);
            if (literal) {
                for (size_t k = 0; k < take; ++k) pixels[inBand + k] = get32(literal + 4 * k);
                literal += 4 * take;
            } else {
                std::fill_n(pixels + inBand, take, repeat);
            }
            inBand += take;
            n -= take;
            if (inBand == bandSize) {
                band(int(row), int(inBand / w), pixels);
                row += inBand / w;
                inBand = 0;
            }
        }
    };
    // The bytes were checked when the raster was made, so each word is whole and in bounds.
    const std::uint8_t* at = bytes_.data() + kHeaderSize;
    const std::uint8_t* end = bytes_.data() + bytes_.size();
    while (at + 4 <= end && row * w + inBand < w * h) {
        const std::uint32_t word = get32(at);
        at += 4;
        const size_t n = word & kMaxCount;
        if (word & kRunBit) {
            put(n, nullptr, get32(at));
            at += 4;
        } else {
            put(n, at, 0);
            at += 4 * n;
        }
        // The last band may be shorter than the others.
        if (row + inBand / w == h && inBand > 0) {
            band(int(row), int(inBand / w), pixels);
            row = h;
            inBand = 0;
        }
    }
    return true;
}

}  // namespace tr::sdl
