#include "engine/render/PngFile.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <algorithm>
#include <functional>

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

uint32_t GetU32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void Chunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    PutU32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a);
    int pb = std::abs(p - b);
    int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// A zlib stream of `raw` made of independent deflate pieces, one per thread:
// each piece but the last ends on a byte boundary (a sync flush) without the
// final-block flag, so the pieces simply follow one another. Level 1: a
// screenshot is written once and read rarely.
bool Deflate(const std::vector<uint8_t>& raw, size_t rowBytes, std::vector<uint8_t>& out) {
    const size_t rows = raw.size() / rowBytes;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t pieces = std::clamp<size_t>(rows / 64, 1, std::min<size_t>(cores, 4));
    struct Piece {
        size_t begin = 0;
        size_t end = 0;
        std::vector<uint8_t> packed;
        uLong adler = 0;
        bool ok = false;
    };
    std::vector<Piece> parts(pieces);
    for (size_t i = 0; i < pieces; ++i) {
        parts[i].begin = rows * i / pieces * rowBytes;
        parts[i].end = rows * (i + 1) / pieces * rowBytes;
    }
    auto pack = [&raw](Piece& piece, bool isLast) {
        z_stream z{};
        if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
        const size_t size = piece.end - piece.begin;
        piece.packed.resize(deflateBound(&z, static_cast<uLong>(size)) + 16);
        z.next_in = const_cast<Bytef*>(raw.data() + piece.begin);
        z.avail_in = static_cast<uInt>(size);
        z.next_out = piece.packed.data();
        z.avail_out = static_cast<uInt>(piece.packed.size());
        const int status = deflate(&z, isLast ? Z_FINISH : Z_SYNC_FLUSH);
        piece.ok = isLast ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0;
        piece.packed.resize(z.total_out);
        deflateEnd(&z);
        piece.adler = adler32(1L, raw.data() + piece.begin, static_cast<uInt>(size));
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < pieces; ++i) helpers.emplace_back(pack, std::ref(parts[i]), i + 1 == pieces);
    pack(parts[0], pieces == 1);
    for (std::thread& t : helpers) t.join();
    out = {0x78, 0x01};  // deflate, 32K window, fastest
    uLong adler = 1L;
    for (const Piece& piece : parts) {
        if (!piece.ok) return false;
        out.insert(out.end(), piece.packed.begin(), piece.packed.end());
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.end - piece.begin));
    }
    PutU32(out, static_cast<uint32_t>(adler));
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const PngImage& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "no picture to write";
        return false;
    }
    // A picture without transparency (every screenshot) is written as RGB.
    bool opaque = true;
    for (size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    const size_t channels = opaque ? 3 : 4;
    // Each row: filter byte 0 (none), then the pixels; zlib does the rest.
    const size_t rowBytes = static_cast<size_t>(image.width) * channels + 1;
    std::vector<uint8_t> raw(rowBytes * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4;
        uint8_t* to = &raw[static_cast<size_t>(y) * rowBytes];
        *to++ = 0;
        if (!opaque) {
            std::memcpy(to, row, static_cast<size_t>(image.width) * 4);
            continue;
        }
        for (int x = 0; x < image.width; ++x, row += 4, to += 3) {
            to[0] = row[0];
            to[1] = row[1];
            to[2] = row[2];
        }
    }
    std::vector<uint8_t> packed;
    if (!Deflate(raw, rowBytes, packed)) {
        error = "compression failed";
        return false;
    }

    std::vector<uint8_t> file(SIGNATURE.begin(), SIGNATURE.end());
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    // 8 bits, RGB or RGBA, deflate, no filter set, no interlace
    header.insert(header.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    Chunk(file, "IHDR", header.data(), header.size());
    Chunk(file, "IDAT", packed.data(), packed.size());
    Chunk(file, "IEND", nullptr, 0);

    // Written aside and renamed, so a failed write never leaves half a picture.
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot open " + path + " for writing";
            return false;
        }
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + path;
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path + ": " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, PngImage& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), file.begin())) {
        error = path + " is not a PNG file";
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> packed;
    size_t pos = SIGNATURE.size();
    while (pos + 12 <= file.size()) {
        uint32_t size = GetU32(&file[pos]);
        if (pos + 12 + size > file.size()) break;
        const uint8_t* type = &file[pos + 4];
        const uint8_t* data = &file[pos + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && size >= 13) {
            width = static_cast<int>(GetU32(data));
            height = static_cast<int>(GetU32(data + 4));
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0) {
                error = path + ": only 8-bit RGB/RGBA PNGs without interlace are read";
                return false;
            }
            channels = data[9] == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            packed.insert(packed.end(), data, data + size);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + size;
    }
    if (width <= 0 || height <= 0 || channels == 0) {
        error = path + ": no image header";
        return false;
    }
    size_t stride = static_cast<size_t>(width) * static_cast<size_t>(channels);
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = path + ": damaged image data";
        return false;
    }
    std::vector<uint8_t> pixels(stride * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint8_t filter = raw[static_cast<size_t>(y) * (stride + 1)];
        const uint8_t* src = &raw[static_cast<size_t>(y) * (stride + 1) + 1];
        uint8_t* dst = &pixels[static_cast<size_t>(y) * stride];
        const uint8_t* up = y > 0 ? dst - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            int a = i >= static_cast<size_t>(channels) ? dst[i - static_cast<size_t>(channels)] : 0;
            int b = up != nullptr ? up[i] : 0;
            int c = (up != nullptr && i >= static_cast<size_t>(channels))
                        ? up[i - static_cast<size_t>(channels)]
                        : 0;
            int v = src[i];
            switch (filter) {
                case 0:
                    break;
                case 1:
                    v += a;
                    break;
                case 2:
                    v += b;
                    break;
                case 3:
                    v += (a + b) / 2;
                    break;
                case 4:
                    v += Paeth(a, b, c);
                    break;
                default:
                    error = path + ": unknown row filter";
                    return false;
            }
            dst[i] = static_cast<uint8_t>(v);
        }
    }
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t p = 0; p < static_cast<size_t>(width) * static_cast<size_t>(height); ++p) {
        for (int k = 0; k < 3; ++k)
            image.rgba[p * 4 + static_cast<size_t>(k)] =
                pixels[p * static_cast<size_t>(channels) + static_cast<size_t>(k)];
        image.rgba[p * 4 + 3] = channels == 4 ? pixels[p * 4 + 3] : 255;
    }
    return true;
}

}  // namespace engine
