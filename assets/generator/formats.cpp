// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#include "formats.h"

#include <QFile>
#include <cstddef>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace gen {
namespace {

// Keeps only the low byte of v, so callers can pass wider values and every multi-byte field below
// is built from these single bytes.
void putU8(QByteArray& out, unsigned v) {
    out.append(static_cast<char>(v & 0xFFu));
}

// Little-endian, low byte first: 0x1234 becomes 34 12, which is the byte order BMP, ICO, GIF and
// WAVE all use for their numbers.
void putU16(QByteArray& out, unsigned v) {
    putU8(out, v);
    putU8(out, v >> 8);
}

// Two 16-bit halves, low half first, giving four bytes in little-endian order.
void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, v & 0xFFFFu);
    putU16(out, v >> 16);
}

// Copies exactly four characters and no terminator, so the tag must be four bytes long, like
// "RIFF" or "fmt ".
void putTag(QByteArray& out, const char* tag) {
    out.append(tag, 4);
}

// Rounds each row up to a multiple of four bytes, as DIB rows require. At 24 bits and width 97:
// (2328 + 31) / 32 = 73 words, so 292 bytes, which is one padding byte after 291 bytes of pixels.
int paddedRowBytes(int bitsPerPixel, int width) {
    return ((bitsPerPixel * width + 31) / 32) * 4;
}

// Writes the 40-byte info header. The first field is the header's own size, followed by width,
// height, one plane, the bit depth and no compression.
void putInfoHeader(QByteArray& out, int width, int height, int bitsPerPixel, std::uint32_t imageBytes,
                   std::uint32_t coloursUsed) {
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    putU16(out, 1);
    putU16(out, static_cast<unsigned>(bitsPerPixel));
    putU32(out, 0); // BI_RGB
    putU32(out, imageBytes);
    putU32(out, 2835); // 72 dpi, so viewers do not guess something odd
    putU32(out, 2835);
    // Zero colours used means the palette has the full 2^bits entries for its depth.
    putU32(out, coloursUsed);
    putU32(out, 0);
}

// Each entry is stored as blue, green, red and then a zero byte, so 16 colours take 64 bytes.
void putPaletteBgr0(QByteArray& out, const QRgb* colours, int count) {
    for (int i = 0; i < count; ++i) {
        putU8(out, static_cast<unsigned>(qBlue(colours[i])));
        putU8(out, static_cast<unsigned>(qGreen(colours[i])));
        putU8(out, static_cast<unsigned>(qRed(colours[i])));
        putU8(out, 0);
    }
}

// Packs one bottom-up DIB plane: `valueAt` yields a value of `bits` bits for each pixel.
template <typename F> QByteArray packRows(int width, int height, int bits, F valueAt) {
    const int rowBytes = paddedRowBytes(bits, width);
    // The buffer starts zero-filled so each pixel can be ORed into its byte and the row padding
    // stays zero.
    QByteArray out(static_cast<qsizetype>(rowBytes) * height, '\0');
    for (int row = 0; row < height; ++row) {
        // Output row 0 is the bottom image row, because a DIB with a positive height is stored
        // bottom-up.
        const int y = height - 1 - row;
        auto* dst =
            reinterpret_cast<unsigned char*>(out.data()) + static_cast<std::ptrdiff_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x) {
            // The mask stops stray high bits from spilling into the neighbouring pixel.
            const unsigned v = static_cast<unsigned>(valueAt(x, y)) & ((1u << bits) - 1u);
            const int bitPos = x * bits;
            // Pixels fill each byte from its high bits down. With 4 bits, x = 2 has bitPos 8, so
            // byte 1 with shift 4 (the high nibble), and x = 3 has shift 0. With 1 bit, x = 0
            // lands in bit 7.
            const int shift = 8 - bits - (bitPos % 8);
            dst[bitPos / 8] = static_cast<unsigned char>(dst[bitPos / 8] | (v << shift));
        }
    }
    return out;
}

// The icon/cursor DIB: header with doubled height, palette, colour plane, then the AND mask.
QByteArray iconDib(const IndexedImage& image, int bits, const QRgb* palette, int paletteSize) {
    // Under transparent pixels the colour plane gets index 0. The mask hides those pixels, so the
    // value there only has to be a valid index.
    const QByteArray xorPlane = packRows(image.width, image.height, bits, [&](int x, int y) {
        const int v = image.at(x, y);
        return v == kTransparent ? 0 : v;
    });
    // In the AND mask a 1 bit hides the pixel, so kTransparent becomes 1 and every drawn pixel
    // becomes 0.
    const QByteArray andPlane = packRows(
        image.width, image.height, 1, [&](int x, int y) { return image.at(x, y) == kTransparent ? 1 : 0; });
    QByteArray out;
    // The one DIB holds the colour plane followed by the mask. That is why the height is doubled
    // and the image size counts both planes.
    putInfoHeader(out, image.width, image.height * 2, bits,
                  static_cast<std::uint32_t>(xorPlane.size() + andPlane.size()), 0);
    putPaletteBgr0(out, palette, paletteSize);
    out.append(xorPlane);
    out.append(andPlane);
    return out;
}

// Accepts 1 to 256 pixels per side, because the ICO and CUR directories keep each side in one
// byte. Indices must run from 0 to maxIndex or be kTransparent. A throw names the format through
// what.
void checkIndices(const IndexedImage& image, int maxIndex, const char* what) {
    if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256)
        throw std::runtime_error(std::string(what) + ": bad image size");
    for (int v : image.pixels)
        if (v != kTransparent && (v < 0 || v > maxIndex))
            throw std::runtime_error(std::string(what) + ": palette index out of range");
}

// Packs variable-width LZW codes least significant bit first, as GIF wants.
class BitPacker {
public:
    // Places the code above the bits still pending, then flushes whole bytes. At most 7 bits wait
    // between calls, so a 12-bit code always fits in the 64-bit buffer.
    void put(unsigned code, int width) {
        buffer_ |= static_cast<std::uint64_t>(code) << used_;
        used_ += width;
        while (used_ >= 8) {
            bytes_.append(static_cast<char>(buffer_ & 0xFFu));
            buffer_ >>= 8;
            used_ -= 8;
        }
    }
    // Emits the last partial byte with its unused high bits zero and resets the bit state. bytes_
    // is not cleared, so one packer serves one stream.
    QByteArray finish() {
        if (used_ > 0)
            bytes_.append(static_cast<char>(buffer_ & 0xFFu));
        buffer_ = 0;
        used_ = 0;
        return bytes_;
    }

private:
    std::uint64_t buffer_ = 0;
    int used_ = 0;
    QByteArray bytes_;
};

QByteArray lzwEncode(const std::vector<int>& indices, int minCodeSize) {
    // With minCodeSize 4 the clear code is 16 and the end code 17. New entries start at 18, and
    // codes begin 5 bits wide.
    const unsigned clearCode = 1u << minCodeSize;
    const unsigned endCode = clearCode + 1;
    // Twelve bits is the widest GIF code, so 4096 codes fill the table.
    constexpr unsigned kMaxCodes = 4096;

    BitPacker bits;
    // Each key joins a code of at most 12 bits with an 8-bit symbol, so it fits in 20 bits.
    std::unordered_map<std::uint32_t, unsigned> table; // (prefix << 8 | symbol) -> code
    int codeSize = minCodeSize + 1;
    unsigned nextCode = endCode + 1;

    // The decoder grows its table one entry behind us, so the width switch has to happen exactly when
    // the entry just made equals 2^codeSize; getting this off by one corrupts everything that follows.
    auto addEntry = [&](std::uint32_t key) {
        const unsigned entry = nextCode++;
        // UINT32_MAX marks an entry that only advances the counters and stores nothing in the
        // table.
        if (key != UINT32_MAX)
            table.emplace(key, entry);
        // With 5-bit codes, making entry 32 switches to 6 bits. Width stops at 12, and later codes
        // stay that wide.
        if (entry == (1u << codeSize) && codeSize < 12)
            ++codeSize;
    };

    // The stream opens with a clear code so the decoder starts from an empty table.
    bits.put(clearCode, codeSize);
    // With no pixels, the stream is just clear and end.
    if (indices.empty()) {
        bits.put(endCode, codeSize);
        return bits.finish();
    }
    // prefix holds the code of the longest run matched so far. Each new symbol either extends the
    // run through the table or ends it.
    unsigned prefix = static_cast<unsigned>(indices.front());
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const unsigned symbol = static_cast<unsigned>(indices[i]);
        const std::uint32_t key = (prefix << 8) | symbol;
        if (auto it = table.find(key); it != table.end()) {
            prefix = it->second;
            continue;
        }
        // The run plus this symbol is new: emit the run's code at the current width, then record
        // the extended run as the next entry.
        bits.put(prefix, codeSize);
        if (nextCode < kMaxCodes) {
            addEntry(key);
        } else {
            // When the table is full, the clear code goes out at the current 12 bits, then both
            // encoder and decoder restart from the initial width and the first free code.
            bits.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            nextCode = endCode + 1;
        }
        // The symbol that broke the run starts the next one.
        prefix = symbol;
    }
    bits.put(prefix, codeSize);
    // The decoder also makes an entry after this last code and may widen before reading the end code.
    if (nextCode < kMaxCodes)
        addEntry(UINT32_MAX);
    bits.put(endCode, codeSize);
    return bits.finish();
}

} // namespace

IndexedImage indexExactly(const QImage& source, const Palette16& palette, int transparentIndex) {
    // Converting to ARGB32 gives non-premultiplied 0xAARRGGBB values that can be compared with
    // palette entries directly.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out(image.width(), image.height(), 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Any pixel with alpha 0 counts as transparent, whatever its colour bits.
            if (qAlpha(c) == 0) {
                out.at(x, y) = transparentIndex;
                continue;
            }
            int found = -1;
            // Only fully opaque pixels can match, so partial alpha always throws. The colour bits
            // are compared without the palette's alpha, and the lowest matching index wins when
            // entries repeat.
            for (int i = 0; i < 16 && found < 0; ++i)
                if (qAlpha(c) == 255 && (c & 0xFFFFFFu) == (palette[static_cast<std::size_t>(i)] & 0xFFFFFFu))
                    found = i;
            if (found < 0)
                throw std::runtime_error("colour not in palette at " + std::to_string(x) + "," +
                                         std::to_string(y) + ": #" + QString::number(c, 16).toStdString());
            out.at(x, y) = found;
        }
    }
    return out;
}

QByteArray encodeBmp24(const QImage& source) {
    // RGB32 scanlines are arrays of QRgb, which the loop below reads directly while dropping
    // alpha.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = paddedRowBytes(24, image.width());
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * image.height());
    QByteArray out;
    out.append("BM", 2);
    // The file size is the 14-byte file header, the 40-byte info header and the pixels. Next come
    // a reserved zero and the pixel offset, 54.
    putU32(out, 14 + 40 + pixelBytes);
    putU32(out, 0);
    putU32(out, 14 + 40);
    putInfoHeader(out, image.width(), image.height(), 24, pixelBytes, 0);
    // Rows are written bottom-up, each as blue, green, red bytes, then zeros up to rowBytes.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            putU8(out, static_cast<unsigned>(qBlue(line[x])));
            putU8(out, static_cast<unsigned>(qGreen(line[x])));
            putU8(out, static_cast<unsigned>(qRed(line[x])));
        }
        for (int pad = image.width() * 3; pad < rowBytes; ++pad)
            putU8(out, 0);
    }
    return out;
}

QByteArray encodeIco4(const std::vector<IndexedImage>& images, const Palette16& palette) {
    std::vector<QByteArray> dibs;
    for (const IndexedImage& image : images) {
        checkIndices(image, 15, "icon");
        dibs.push_back(iconDib(image, 4, palette.data(), 16));
    }
    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon
    putU16(out, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image. With two images
    // the first DIB begins at 38 and the second at 38 plus the first DIB's size.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        putU8(out, static_cast<unsigned>(images[i].width & 0xFF)); // 256 is stored as 0
        putU8(out, static_cast<unsigned>(images[i].height & 0xFF));
        // The entry holds colour count 16, a reserved zero, one plane and 4 bits per pixel, then
        // the DIB's size and offset.
        putU8(out, 16);
        putU8(out, 0);
        putU16(out, 1);
        putU16(out, 4);
        putU32(out, static_cast<std::uint32_t>(dibs[i].size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const QByteArray& dib : dibs)
        out.append(dib);
    return out;
}

QByteArray encodeCur1(const IndexedImage& image, int hotX, int hotY) {
    checkIndices(image, 1, "cursor");
    // The hot spot must lie on a pixel of the image.
    if (hotX < 0 || hotY < 0 || hotX >= image.width || hotY >= image.height)
        throw std::runtime_error("cursor hot spot outside the image");
    static constexpr QRgb kBlackWhite[2] = {0xFF000000u, 0xFFFFFFFFu};
    const QByteArray dib = iconDib(image, 1, kBlackWhite, 2);
    QByteArray out;
    putU16(out, 0);
    putU16(out, 2); // cursor
    putU16(out, 1);
    putU8(out, static_cast<unsigned>(image.width & 0xFF));
    putU8(out, static_cast<unsigned>(image.height & 0xFF));
    // Colour count two (black and white), then a reserved byte.
    putU8(out, 2);
    putU8(out, 0);
    putU16(out, static_cast<unsigned>(hotX)); // where an icon keeps planes and bit count,
    putU16(out, static_cast<unsigned>(hotY)); // a cursor keeps its hot spot
    putU32(out, static_cast<std::uint32_t>(dib.size()));
    // The single DIB follows the 6-byte header and the one 16-byte entry.
    putU32(out, 6 + 16);
    out.append(dib);
    return out;
}

QByteArray encodeGif89a(const IndexedImage& image, const Palette16& palette, int transparentIndex) {
    checkIndices(image, 15, "gif");
    // GIF has no separate mask, so transparent pixels must already carry transparentIndex rather
    // than kTransparent.
    for (int v : image.pixels)
        if (v == kTransparent)
            throw std::runtime_error("gif: transparency must be a palette entry");
    QByteArray out;
    out.append("GIF89a", 6);
    putU16(out, static_cast<unsigned>(image.width));
    putU16(out, static_cast<unsigned>(image.height));
    putU8(out, 0x80u | 0x70u | 0x03u); // global table, 8-bit colour resolution, 2^(3+1) entries
    // The background colour index is set to the transparent entry. The zero after it leaves the
    // pixel aspect ratio unspecified.
    putU8(out, static_cast<unsigned>(transparentIndex));
    putU8(out, 0);
    // GIF palette entries are red, green, blue with no spare byte, so 16 colours take 48 bytes.
    for (QRgb c : palette) {
        putU8(out, static_cast<unsigned>(qRed(c)));
        putU8(out, static_cast<unsigned>(qGreen(c)));
        putU8(out, static_cast<unsigned>(qBlue(c)));
    }
    // Graphic Control Extension: no disposal, no delay, transparency on.
    putU8(out, 0x21);
    putU8(out, 0xF9);
    putU8(out, 4);
    // Flags 0x01 set only the transparency bit. Then come a zero delay, the transparent index and
    // the block terminator.
    putU8(out, 0x01);
    putU16(out, 0);
    putU8(out, static_cast<unsigned>(transparentIndex));
    putU8(out, 0);
    // Image descriptor covering the whole screen, no local table, not interlaced.
    putU8(out, 0x2C);
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, static_cast<unsigned>(image.width));
    putU16(out, static_cast<unsigned>(image.height));
    putU8(out, 0);
    // Four bits covers the 16 palette indices. The decoder reads this byte before the data to set
    // its clear and end codes.
    constexpr int kMinCodeSize = 4;
    putU8(out, kMinCodeSize);
    const QByteArray data = lzwEncode(image.pixels, kMinCodeSize);
    // The LZW data goes out in sub-blocks of at most 255 bytes, each after its length byte. For
    // example, 600 bytes become blocks of 255, 255 and 90.
    for (qsizetype pos = 0; pos < data.size(); pos += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - pos);
        putU8(out, static_cast<unsigned>(n));
        out.append(data.constData() + pos, n);
    }
    // A zero-length block ends the image data, and 0x3B ends the file.
    putU8(out, 0);
    putU8(out, 0x3B);
    return out;
}

QByteArray encodeWavMono16(const std::vector<std::int16_t>& samples, int sampleRate) {
    // Two bytes per 16-bit sample.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own field: 4 for "WAVE", the 24-byte fmt chunk,
    // and the data chunk header plus its data. For example, 1000 samples give 2036.
    putU32(out, 4 + (8 + 16) + (8 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putU32(out, 16);
    putU16(out, 1); // PCM
    // One channel. The byte rate is the sample rate times 2, and block align 2 fits 16-bit mono.
    putU16(out, 1);
    putU32(out, static_cast<std::uint32_t>(sampleRate));
    putU32(out, static_cast<std::uint32_t>(sampleRate * 2));
    putU16(out, 2);
    putU16(out, 16);
    putTag(out, "data");
    putU32(out, dataBytes);
    for (std::int16_t s : samples)
        putU16(out, static_cast<std::uint16_t>(s));
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Throws if the file cannot be opened or the write comes up short. Truncate drops any longer
    // earlier content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace gen
