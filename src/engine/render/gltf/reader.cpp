/*
 * Turns the parsed glTF document into a Model. The scene's nodes are first put in an order with
 * parents before children, which settles the place of each node in the model; then each node gets
 * its placement, mesh, materials and skin, and last the clips are read. Joints and clip targets
 * are translated from the file's node numbers to those places, so the order must be complete
 * before the rest is read. Meshes, materials and textures are shared by their index in the file,
 * and several allowances run over the whole read to bound its cost.
 */
#include <map>

#include "engine/render/gltf.h"
#include "engine/render/gltf/source.h"
#include "engine/render/gltf/terms.h"

namespace tovrel::gltf {
namespace {

constexpr std::size_t MaxNodes = 16384;
constexpr int MaxTextureSide = 4096;
constexpr std::size_t MaxJointCount = 65536;

// Checks a number read as float and turns it into an index. With a count of 100, 99 passes while
// 100 and -1 are refused, as is NaN, which fails both comparisons. A count of 0 refuses every
// number.
std::uint32_t Index(float number, std::size_t count) {
    ModelError::Unless(number >= 0 && number < static_cast<float>(count), "An index of the model is out of range.");
    return static_cast<std::uint32_t>(number);
}

QVector3D Vector3(const float* numbers) {
    return {numbers[0], numbers[1], numbers[2]};
}

/// The `count` numbers of a node's property, or none if it is absent.
std::vector<float> Property(const std::vector<double>& numbers, std::size_t count) {
    // NaN fails the comparison too, and a double beyond the range of float is refused before the
    // conversion below.
    const auto sound = [](double number) { return std::abs(number) <= std::numeric_limits<float>::max(); };
    ModelError::Unless((numbers.empty() || numbers.size() == count) && std::ranges::all_of(numbers, sound),
                       "A node of the model is misplaced.");
    return {numbers.begin(), numbers.end()};
}

Placement ReadPlacement(const tinygltf::Node& node) {
    ModelError::Unless(node.matrix.empty(), "Nodes must be placed by translation, rotation and scale.");
    Placement placement;
    if (const auto t = Property(node.translation, 3); !t.empty()) placement.position = Vector3(t.data());
    if (const auto s = Property(node.scale, 3); !s.empty()) placement.scale = Vector3(s.data());
    if (const auto r = Property(node.rotation, 4); !r.empty()) {
        // glTF stores x, y, z, w, while QQuaternion takes the scalar first.
        placement.rotation = QQuaternion(r[3], Vector3(r.data())).normalized();
    }
    return placement;
}

/// Reads each shared thing once, however often it is named.
template <class T>
class Shared {
public:
    template <class Read>
    std::shared_ptr<T> Get(int index, Read read) {
        // The slot is made empty before reading. Index -1 is a key like any other, which lets
        // primitives without a material share one default.
        auto& item = items_[index];
        if (!item) item = read();
        return item;
    }

private:
    std::map<int, std::shared_ptr<T>> items_;
};

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : source_(bytes), document_(source_.Document()) {}

    Model Read() {
        OrderNodes();
        // Nodes are filled only once all have a place, since a skin may name joints that come
        // later in the order.
        for (std::size_t i = 0; i < order_.size(); ++i) FillNode(document_.nodes[order_[i]], model_.nodes[i]);
        for (const tinygltf::Animation& animation : document_.animations) {
            ModelClip& clip = model_.clips.emplace_back(ModelClip{QString::fromStdString(animation.name)});
            for (const auto& channel : animation.channels) clip.channels.push_back(ReadChannel(animation, channel));
        }
        // The model is moved out, so Read works once for a Reader.
        return std::move(model_);
    }

private:
    /// Lists the scene's nodes with parents first, and refuses anything but a tree.
    void OrderNodes() {
        ModelError::Unless(document_.nodes.size() <= MaxNodes, "The model is too large.");
        places_.assign(document_.nodes.size(), -1);
        const auto add = [this](const std::vector<int>& nodes, int parent) {
            for (const int node : nodes) {
                // A node met a second time has two parents, is listed twice or lies in a cycle,
                // and is refused; this also makes sure that the walk below ends.
                ModelError::Unless(At(places_, node) < 0, "The model's nodes do not form a tree.");
                places_[node] = static_cast<int>(order_.size());
                order_.push_back(node);
                model_.nodes.push_back({.parent = parent});
            }
        };
        // A file without a default scene has -1 here and gets its first scene.
        add(At(document_.scenes, std::max(document_.defaultScene, 0)).nodes, -1);
        // The order grows while it is walked, breadth first. If the scene names node 4 and its
        // children are 0 and 2, order_ becomes 4, 0, 2, places_ holds 0, 1 and 2 for them, and
        // their parents are -1, 0 and 0.
        for (int next = 0; next < std::ssize(order_); ++next) add(document_.nodes[order_[next]].children, next);
    }

    int PlaceOf(int node) const {
        ModelError::Unless(At(places_, node) >= 0, "The model refers to a node outside its scene.");
        return places_[node];
    }

    void FillNode(const tinygltf::Node& from, ModelNode& node) {
        node.name = QString::fromStdString(from.name);
        node.placement = ReadPlacement(from);
        if (from.mesh < 0) return;

        const tinygltf::Mesh& mesh = At(document_.meshes, from.mesh);
        parts_.Spend(mesh.primitives.size());
        node.mesh = meshes_.Get(from.mesh, [&] {
            auto read = std::make_shared<Mesh>();
            for (const auto& primitive : mesh.primitives) read->parts.push_back(ReadPart(primitive));
            return read;
        });
        // Counted for each node that shows the mesh, though it is read once: 1000 vertices and
        // 3000 indices shown by 10 nodes spend 40000 here but only 1000 of vertices_.
        for (const MeshPart& part : node.mesh->parts) shownCorners_.Spend(part.vertices.size() + part.indices.size());
        // One material for each part, in the same order.
        for (const auto& primitive : mesh.primitives) {
            node.materials.push_back(
                materials_.Get(primitive.material, [&] { return ReadMaterial(primitive.material); }));
        }
        if (from.skin >= 0) node.skin = ReadSkin(At(document_.skins, from.skin), *node.mesh);
    }

    /// Hands each vertex its components of an attribute. False if there is no such attribute.
    template <class Store>
    bool ReadAttribute(const tinygltf::Primitive& primitive, const char* name, int type, MeshPart& part, Store store) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return false;

        const std::vector<float> numbers = source_.Numbers(found->second, type);
        const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(type));
        // The first attribute read sets the number of vertices, and the others must match it:
        // after 100 positions, texture coordinates must come to 200 numbers.
        if (part.vertices.empty()) {
            vertices_.Spend(numbers.size() / width);
            part.vertices.resize(numbers.size() / width);
        }
        ModelError::Unless(numbers.size() == part.vertices.size() * width, "The model's vertex data differ in length.");
        for (std::size_t i = 0; i < part.vertices.size(); ++i) store(part.vertices[i], &numbers[i * width]);
        return true;
    }

    MeshPart ReadPart(const tinygltf::Primitive& primitive) {
        MeshPart part;
        const auto read = [&](const char* name, int type, auto store) {
            return ReadAttribute(primitive, name, type, part, store);
        };
        const bool placed =
            read("POSITION", TINYGLTF_TYPE_VEC3, [](Vertex& v, const float* n) { v.position = Vector3(n); });
        ModelError::Unless(placed && primitive.mode == TINYGLTF_MODE_TRIANGLES, "The model is not made of triangles.");
        // Needs the positions, because indices are checked against the number of vertices, and
        // must come before SmoothNormals, which runs on the finished triangles.
        ReadIndices(primitive.indices, part);

        if (!read("NORMAL", TINYGLTF_TYPE_VEC3, [](Vertex& v, const float* n) { v.normal = Vector3(n); })) {
            part.SmoothNormals();
        }
        read("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](Vertex& v, const float* n) { v.uv = {n[0], n[1]}; });
        if (const auto tint = primitive.attributes.find("COLOR_0"); tint != primitive.attributes.end()) {
            // Colours may come with or without alpha; the type is looked up so that the right
            // width is read, and alpha is dropped.
            const bool withAlpha = At(document_.accessors, tint->second).type == TINYGLTF_TYPE_VEC4;
            read("COLOR_0", withAlpha ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                 [](Vertex& v, const float* n) { v.tint = Vector3(n); });
        }
        read("WEIGHTS_0", TINYGLTF_TYPE_VEC4, [](Vertex& v, const float* n) { std::copy_n(n, 4, v.weights.begin()); });
        read("JOINTS_0", TINYGLTF_TYPE_VEC4, [](Vertex& v, const float* n) {
            // The limit makes the number fit 16 bits; whether the joint exists is checked in
            // ReadSkin, where the skin is known.
            for (int i = 0; i < 4; ++i) v.joints[i] = static_cast<std::uint16_t>(Index(n[i], MaxJointCount));
        });
        return part;
    }

    void ReadIndices(int accessor, MeshPart& part) {
        if (accessor < 0) {
            // Without indices the vertices are taken in order, three to a triangle.
            for (std::uint32_t i = 0; i < part.vertices.size(); ++i) part.indices.push_back(i);
        } else {
            for (const float index : source_.Numbers(accessor, TINYGLTF_TYPE_SCALAR)) {
                part.indices.push_back(Index(index, part.vertices.size()));
            }
        }
        ModelError::Unless(part.indices.size() % 3 == 0, "The model is not made of triangles.");
    }

    Skin ReadSkin(const tinygltf::Skin& from, const Mesh& mesh) {
        joints_.Spend(from.joints.size());
        Skin skin;
        for (const int joint : from.joints) skin.joints.push_back(PlaceOf(joint));
        for (const MeshPart& part : mesh.parts) {
            // Called for its check alone. It cannot be done in ReadPart, since a shared mesh may
            // be shown with skins of different sizes.
            for (const Vertex& vertex : part.vertices) Index(std::ranges::max(vertex.joints), skin.joints.size());
        }

        // Without matrices in the file, each joint keeps a default one.
        skin.inverseBindMatrices.resize(skin.joints.size());
        if (from.inverseBindMatrices < 0) return skin;
        const std::vector<float> numbers = source_.Numbers(from.inverseBindMatrices, TINYGLTF_TYPE_MAT4);
        // More matrices than joints are accepted and the rest ignored.
        ModelError::Unless(numbers.size() >= skin.joints.size() * 16, "A joint of the model has no bind matrix.");
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            std::copy_n(&numbers[i * 16], 16, skin.inverseBindMatrices[i].data());
        }
        return skin;
    }

    std::shared_ptr<Material> ReadMaterial(int index) {
        if (index < 0) return std::make_shared<Material>();
        const tinygltf::Material& from = At(document_.materials, index);
        const auto& surface = from.pbrMetallicRoughness;
        // glTF gives the factor in linear light, while Material holds sRGB, which the shaders
        // square again.
        const auto channel = [&](int i) { return ToSrgb(std::clamp(At(surface.baseColorFactor, i), 0.0, 1.0)); };
        return std::make_shared<Material>(Material{
            .name = QString::fromStdString(from.name),
            .color = {channel(0), channel(1), channel(2)},
            .texture = ReadTexture(surface.baseColorTexture.index),
            .normalMap = ReadTexture(from.normalTexture.index),
            .roughness = static_cast<float>(std::clamp(surface.roughnessFactor, 0.0, 1.0)),
            .metallic = static_cast<float>(std::clamp(surface.metallicFactor, 0.0, 1.0)),
            .unlit = from.extensions.contains(UnlitExtension),
            .doubleSided = from.doubleSided,
        });
    }

    std::shared_ptr<Texture> ReadTexture(int index) {
        if (index < 0) return nullptr;
        return textures_.Get(index, [&] {
            const tinygltf::Texture& from = At(document_.textures, index);
            const tinygltf::Image& image = At(document_.images, from.source);
            auto texture = Texture::Decode(source_.View(image.bufferView).toByteArray(), MaxTextureSide);
            ModelError::Unless(texture != nullptr, "A texture of the model cannot be read.");
            texels_.Spend(static_cast<std::size_t>(texture->Width()) * texture->Height());
            texture->name = QString::fromStdString(image.name);
            // Without a sampler glTF repeats; mirrored repeating counts as repeating too.
            texture->repeats =
                from.sampler < 0 || At(document_.samplers, from.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
            return texture;
        });
    }

    AnimationChannel ReadChannel(const tinygltf::Animation& animation, const tinygltf::AnimationChannel& from) {
        const tinygltf::AnimationSampler& sampler = At(animation.samplers, from.sampler);
        // The position in ChannelPaths becomes the Property value below, so the two must keep the
        // same order.
        const auto path = std::ranges::find(ChannelPaths, std::string_view(from.target_path));
        ModelError::Unless(path != ChannelPaths.end() && sampler.interpolation != "CUBICSPLINE",
                           "The model's clip is of a kind that cannot be played.");

        AnimationChannel channel{.node = PlaceOf(from.target_node),
                                 .property = static_cast<AnimationChannel::Property>(path - ChannelPaths.begin()),
                                 .times = source_.Numbers(sampler.input, TINYGLTF_TYPE_SCALAR),
                                 .stepped = sampler.interpolation == "STEP"};
        const bool turns = channel.property == AnimationChannel::Property::Rotation;
        const std::size_t width = turns ? 4 : 3;
        const auto numbers = source_.Numbers(sampler.output, turns ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3);
        // Rotation takes four numbers a key and the others three, so 5 rotation keys need 20.
        // Equal times in a row pass.
        ModelError::Unless(numbers.size() == channel.times.size() * width && channel.times.front() >= 0 &&
                               std::ranges::is_sorted(channel.times),
                           "The keys of the model's clip are out of order.");
        channel.values.reserve(channel.times.size());
        for (std::size_t i = 0; i < numbers.size(); i += width) {
            // A rotation keeps x, y, z, w; for the others the fourth component is 0.
            channel.values.emplace_back(Vector3(&numbers[i]), turns ? numbers[i + 3] : 0);
        }
        return channel;
    }

    // Declared before document_, which is initialised from it.
    Source source_;
    const tinygltf::Model& document_;
    Model model_;
    /// The file's index of each node of the model, and the reverse.
    std::vector<int> order_;
    std::vector<int> places_;
    Shared<const Mesh> meshes_;
    Shared<Material> materials_;
    Shared<Texture> textures_;
    // The allowances are spent across the whole file, not per mesh or texture.
    Allowance parts_{1024};
    Allowance vertices_{1 << 20};
    Allowance shownCorners_{4 << 20};
    Allowance joints_{MaxJointCount};
    // Two textures of 4096 by 4096 spend all of it.
    Allowance texels_{32 << 20};
};

}  // namespace
}  // namespace tovrel::gltf

namespace tovrel {

Model ReadGlb(const QByteArray& bytes) {
    return gltf::Reader(bytes).Read();
}

}  // namespace tovrel
