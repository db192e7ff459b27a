#include "player/gif/lzw.h"

#include <algorithm>
#include <vector>

namespace tovrel::gif {
namespace {

constexpr int MinimumCodeSize = 8;
constexpr std::uint32_t ClearCode = 256;
constexpr std::uint32_t EndCode = 257;
constexpr std::uint32_t FirstFreeCode = 258;
constexpr int MaxCodeWidth = 12;
constexpr qsizetype MaxSubBlock = 255;

/// Maps a string, given as its prefix code and last index, to its code.
class StringTable {
public:
    struct Entry {
        std::uint32_t string = 0;
        /// 0 marks a free entry: no string has a code below `FirstFreeCode`.
        std::uint32_t code = 0;
    };

    /// The entry of `string`, or the free one where it belongs.
    Entry& Find(std::uint32_t string) {
        std::size_t at = string * 2654435761U >> (32 - Bits);
        while (entries_[at].code != 0 && entries_[at].string != string) at = (at + 1) % (1 << Bits);
        return entries_[at];
    }
    void Clear() { std::ranges::fill(entries_, Entry{}); }

private:
    static constexpr int Bits = MaxCodeWidth + 2;
    std::vector<Entry> entries_ = std::vector<Entry>(1 << Bits);
};

class Compressor {
public:
    QByteArray Compress(std::span<const std::uint8_t> indices) {
        Write(ClearCode);
        std::uint32_t prefix = indices.front();
        for (const std::uint8_t index : indices.subspan(1)) prefix = Extend(prefix, index);
        Write(prefix);
        Write(EndCode);
        if (bitCount_ > 0) bytes_.append(static_cast<char>(bits_));
        return bytes_;
    }

private:
    /// The code of `prefix` followed by `index`. Where that string is new, writes `prefix` and starts anew at `index`.
    std::uint32_t Extend(std::uint32_t prefix, std::uint8_t index) {
        const std::uint32_t string = prefix << 8 | index;
        StringTable::Entry& entry = table_.Find(string);
        if (entry.code != 0) return entry.code;
        Write(prefix);
        if (freeCode_ < 1U << MaxCodeWidth) {
            entry = {string, freeCode_++};
        } else {
            Write(ClearCode);
            table_.Clear();
            freeCode_ = FirstFreeCode;
            width_ = MinimumCodeSize + 1;
        }
        return index;
    }

    void Write(std::uint32_t code) {
        bits_ |= code << bitCount_;
        for (bitCount_ += width_; bitCount_ >= 8; bitCount_ -= 8, bits_ >>= 8) bytes_.append(static_cast<char>(bits_));
        if (width_ < MaxCodeWidth && freeCode_ == 1U << width_) ++width_;
    }

    StringTable table_;
    std::uint32_t freeCode_ = FirstFreeCode;
    int width_ = MinimumCodeSize + 1;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    QByteArray bytes_;
};

}  // namespace

void WriteImageData(QByteArray& output, std::span<const std::uint8_t> indices) {
    const QByteArray codes = Compressor().Compress(indices);
    output.append(char{MinimumCodeSize});
    for (qsizetype at = 0; at < codes.size(); at += MaxSubBlock) {
        const qsizetype length = std::min(MaxSubBlock, codes.size() - at);
        output.append(static_cast<char>(length)).append(codes.constData() + at, length);
    }
    output.append('\0');
}

}  // namespace tovrel::gif
