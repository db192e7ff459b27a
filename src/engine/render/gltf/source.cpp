/*
 * Takes in a binary glTF held in memory and throws ModelError when a check on it fails.
 * Construction runs in a fixed order: the JSON chunk is located, streamed through a screening pass
 * that builds nothing, and only then does tinygltf parse the whole file into the document. Later
 * calls look up views and accessors there by index, check their ranges against the bytes present
 * and convert numbers to floats. These conversions draw on one allowance for the lifetime of the
 * object.
 */
#include "engine/render/gltf/source.h"

#include <QtEndian>
#include <nlohmann/json.hpp>

namespace tovrel::gltf {
namespace {

// The file header takes 12 bytes and the header of the first chunk 8.
constexpr qsizetype JsonStart = 20;
constexpr qsizetype ChunkHeaderSize = 8;
constexpr qsizetype MaxJsonSize = 16 << 20;
constexpr int MaxJsonDepth = 32;
constexpr char Damaged[] = "The model is not a sound binary glTF.";

QByteArrayView JsonChunk(const QByteArray& bytes) {
    const auto word = [&](qsizetype at) -> qsizetype {
        ModelError::Unless(at + 4 <= bytes.size(), Damaged);
        return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
    };
    ModelError::Unless(bytes.startsWith("glTF") && word(8) == bytes.size(), Damaged);
    const qsizetype jsonSize = word(12);
    const qsizetype jsonEnd = JsonStart + jsonSize;
    ModelError::Unless(jsonSize <= MaxJsonSize, "The model is too large.");
    // The JSON must end the file or be followed by exactly one more chunk. With 100 bytes of JSON
    // it ends at 120, so the file has 120 bytes, or 168 if the next chunk declares 40. This also
    // keeps the slice below within the bytes.
    ModelError::Unless(jsonEnd == bytes.size() || jsonEnd + ChunkHeaderSize + word(jsonEnd) == bytes.size(), Damaged);
    return QByteArrayView(bytes).sliced(JsonStart, jsonSize);
}

/// Refuses what the parser would act on unchecked: it opens URIs, recurses as deep as the text nests, and copies the
/// binary chunk for every buffer.
class Screen : public nlohmann::json_sax<nlohmann::json> {
public:
    bool key(string_t& name) override {
        // Keys arrive unescaped, so an escaped spelling matches too, and the name is refused at
        // any depth.
        ModelError::Unless(name != "uri", "The model refers to another file.");
        if (depth_ == 1) inBuffers_ = name == "buffers";
        return true;
    }
    // Directly inside the top-level buffers array the depth is 2, so objects opened there are
    // counted and the second one stops the parse. The count is not reset if the key comes twice.
    bool start_object(std::size_t) override { return (!inBuffers_ || depth_ != 2 || ++buffers_ == 1) && Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return --depth_ >= 0; }
    bool end_array() override { return --depth_ >= 0; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }

private:
    // The 33rd nested level is refused: false ends sax_parse, which the constructor reports as
    // damage.
    bool Enter() { return ++depth_ <= MaxJsonDepth; }

    int depth_ = 0;
    int buffers_ = 0;
    bool inBuffers_ = false;
};

// Reports success without touching the picture, so that parsing goes on; its encoded bytes stay in
// the buffer.
bool LeaveImageUndecoded(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                         void*) {
    return true;
}

bool Parse(const QByteArray& bytes, tinygltf::Model& document) {
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});
    parser.SetImageLoader(LeaveImageUndecoded, nullptr);
    std::string error;
    std::string warning;
    try {
        // JsonChunk has matched the size against a 32-bit field, so the cast loses nothing.
        return parser.LoadBinaryFromMemory(&document, &error, &warning,
                                           reinterpret_cast<const unsigned char*>(bytes.constData()),
                                           static_cast<unsigned>(bytes.size()));
    } catch (const std::exception&) {
        return false;
    }
}

template <class T>
std::vector<float> Gather(QByteArrayView view, const tinygltf::Accessor& accessor, std::size_t width,
                          std::size_t stride) {
    const std::size_t elementSize = width * sizeof(T);
    const auto size = static_cast<std::size_t>(view.size());
    if (stride == 0) stride = elementSize;
    // Needs a count above 0, or count - 1 wraps round. Each subtraction follows the test that
    // keeps it from wrapping too. For a view of 100 bytes, offset 4, elements of 12 and stride 16,
    // (100 - 4 - 12) / 16 = 5, so six elements fit, the last ending at byte 96.
    ModelError::Unless(accessor.byteOffset <= size && elementSize <= size - accessor.byteOffset &&
                           accessor.count - 1 <= (size - accessor.byteOffset - elementSize) / stride,
                       "The model's data run past their buffer.");

    // A normalized unsigned byte of 51 becomes 51 / 255 = 0.2; floats are not scaled.
    const float unit =
        accessor.normalized && std::is_integral_v<T> ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        const char* at = view.data() + accessor.byteOffset + element * stride;
        for (std::size_t i = 0; i < width; ++i) {
            numbers.push_back(static_cast<float>(qFromLittleEndian<T>(at + i * sizeof(T))) / unit);
            ModelError::Unless(std::isfinite(numbers.back()), "The model holds a number that is not finite.");
        }
    }
    return numbers;
}

}  // namespace

Source::Source(const QByteArray& bytes) {
    const QByteArrayView json = JsonChunk(bytes);
    Screen screen;
    ModelError::Unless(nlohmann::json::sax_parse(json.begin(), json.end(), &screen), Damaged);
    ModelError::Unless(Parse(bytes, document_), Damaged);
    ModelError::Unless(document_.extensionsRequired.empty(), "The model needs an extension of glTF.");
}

QByteArrayView Source::View(int bufferView) const {
    const tinygltf::BufferView& view = At(document_.bufferViews, bufferView);
    const auto& data = At(document_.buffers, view.buffer).data;
    ModelError::Unless(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                       "The model's data run past their buffer.");
    // Points into the document, so it is valid only while this Source lives.
    return {data.data() + view.byteOffset, static_cast<qsizetype>(view.byteLength)};
}

std::vector<float> Source::Numbers(int accessor, int type) {
    const tinygltf::Accessor& from = At(document_.accessors, accessor);
    // Gather relies on a count above 0, and sparse replacements would go unread.
    ModelError::Unless(from.type == type && from.count > 0 && !from.sparse.isSparse,
                       "The model's data are of the wrong kind.");
    const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(type));
    // Spent a component at a time, so that no product can overflow.
    for (std::size_t i = 0; i < width; ++i) numbers_.Spend(from.count);

    const QByteArrayView view = View(from.bufferView);
    // View has already checked the index. A stride of 0 stands for packed elements.
    const std::size_t stride = document_.bufferViews[from.bufferView].byteStride;
    switch (from.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Gather<std::int8_t>(view, from, width, stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Gather<std::uint8_t>(view, from, width, stride);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Gather<std::int16_t>(view, from, width, stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Gather<std::uint16_t>(view, from, width, stride);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Gather<std::uint32_t>(view, from, width, stride);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Gather<float>(view, from, width, stride);
        default: throw ModelError("The model's data are of the wrong kind.");
    }
}

}  // namespace tovrel::gltf
