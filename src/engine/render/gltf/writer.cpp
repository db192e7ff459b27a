/*
 * Turns a model into the bytes of a binary glTF. Nodes go first, in the model's order, and pull in
 * their skins, meshes, materials and textures; the clips follow. Raw bytes collect in a single
 * buffer that joins the document only at the end, while views, accessors and the rest refer to
 * each other by index. Materials, textures and lists of key times are remembered in maps, so
 * repeated use yields the index already written. A writer serves one call, since writing moves its
 * buffer away and leaves its document filled.
 */
#include <map>
#include <sstream>

#include <tiny_gltf.h>

#include "engine/render/gltf.h"
#include "engine/render/gltf/terms.h"

namespace tovrel::gltf {
namespace {

template <class T>
int Append(std::vector<T>& items, T item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

std::vector<double> Doubles(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}

/// Writes each shared thing once, however often it is used.
template <class Key, class Write>
int Once(std::map<Key, int>& written, const Key& key, Write write) {
    // The index is recorded only after write() returns, so a throw leaves no entry behind. Pointer
    // keys compare by address: two equal materials held apart are written twice.
    const auto found = written.find(key);
    return found != written.end() ? found->second : written.emplace(key, write()).first->second;
}

class Writer {
public:
    QByteArray Write(const Model& model) {
        document_.asset.generator = "Tovrel";
        document_.defaultScene = Append(document_.scenes, {});
        for (const ModelNode& node : model.nodes) {
            // One node is appended per model node, so the indexes match, and parents, joints and
            // channel targets carry over unchanged. A parent must come before its children, or the
            // lookup below would run past the nodes written so far.
            const int index = Append(document_.nodes, MakeNode(node));
            (node.parent < 0 ? document_.scenes[0].nodes : document_.nodes[node.parent].children).push_back(index);
        }
        for (const ModelClip& clip : model.clips) document_.animations.push_back(MakeAnimation(clip));
        // Views name buffer 0, which exists from here on. Without data no buffer is added, as glTF
        // allows none of length 0.
        if (!buffer_.data.empty()) document_.buffers.push_back(std::move(buffer_));

        std::ostringstream stream;
        ModelError::Unless(tinygltf::TinyGLTF().WriteGltfSceneToStream(&document_, stream, false, true),
                           "The model cannot be written.");
        return QByteArray::fromStdString(stream.str());
    }

private:
    int AddView(const void* bytes, std::size_t size, int target = 0) {
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer_.data.size();
        view.byteLength = size;
        view.target = target;
        const auto* first = static_cast<const unsigned char*>(bytes);
        buffer_.data.insert(buffer_.data.end(), first, first + size);
        // Padding lets the next view start at a multiple of 4, as floats and 32-bit indexes need:
        // after 5 bytes the buffer grows to 8, while the view's length stays 5.
        buffer_.data.resize((buffer_.data.size() + 3) / 4 * 4);
        return Append(document_.bufferViews, view);
    }

    template <class T>
    int AddAccessor(const std::vector<T>& numbers, int type, int target = 0) {
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(numbers.data(), numbers.size() * sizeof(T), target);
        accessor.type = type;
        accessor.count = numbers.size() / tinygltf::GetNumComponentsInType(type);
        // T must be float or an unsigned integer of 2 or 4 bytes, because the label rests on its
        // kind and size alone.
        accessor.componentType = std::is_floating_point_v<T> ? TINYGLTF_COMPONENT_TYPE_FLOAT
                                 : sizeof(T) == 2            ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                                             : TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        return Append(document_.accessors, accessor);
    }

    /// An accessor of the first components of what `pick` takes from each item.
    template <class T, class Item, class Pick>
    int AddEach(const std::vector<Item>& items, int type, int target, Pick pick) {
        std::vector<T> numbers;
        for (const Item& item : items) {
            const auto picked = std::invoke(pick, item);
            for (int i = 0; i < tinygltf::GetNumComponentsInType(type); ++i) numbers.push_back(picked[i]);
        }
        return AddAccessor(numbers, type, target);
    }

    tinygltf::Node MakeNode(const ModelNode& from) {
        tinygltf::Node node;
        node.name = from.name.toStdString();
        const auto& [position, rotation, scale] = from.placement;
        // Values at their defaults stay empty, which keeps them out of the file.
        if (position != Placement().position) node.translation = Doubles(position);
        if (scale != Placement().scale) node.scale = Doubles(scale);
        // glTF puts the scalar last, whereas QQuaternion's constructor takes it first.
        if (!rotation.isIdentity()) node.rotation = {rotation.x(), rotation.y(), rotation.z(), rotation.scalar()};
        if (from.skin) node.skin = AddSkin(*from.skin);
        if (!from.mesh) return node;

        tinygltf::Mesh mesh;
        for (const MeshPart& part : from.mesh->parts) {
            // Read before the primitive is added, so it is the part's own number. With no material
            // in that slot the primitive keeps index -1, which names none.
            const std::size_t slot = mesh.primitives.size();
            auto& primitive = mesh.primitives.emplace_back(MakePrimitive(part, from.skin.has_value()));
            const Material* material = slot < from.materials.size() ? from.materials[slot].get() : nullptr;
            if (material) primitive.material = Once(materials_, material, [&] { return AddMaterial(*material); });
        }
        // Nodes that show the same mesh each write their own, because a glTF primitive names its
        // material itself and the materials here belong to the node.
        node.mesh = Append(document_.meshes, std::move(mesh));
        return node;
    }

    tinygltf::Primitive MakePrimitive(const MeshPart& part, bool skinned) {
        constexpr int Target = TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto& vertices = part.vertices;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = AddAccessor(part.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddEach<float>(vertices, TINYGLTF_TYPE_VEC3, Target, &Vertex::position);
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        // back() is still the POSITION accessor, as nothing has been added since; glTF demands its
        // bounds.
        document_.accessors.back().minValues = Doubles(bounds.min);
        document_.accessors.back().maxValues = Doubles(bounds.max);

        attributes["NORMAL"] = AddEach<float>(vertices, TINYGLTF_TYPE_VEC3, Target, &Vertex::normal);
        attributes["TEXCOORD_0"] = AddEach<float>(vertices, TINYGLTF_TYPE_VEC2, Target, &Vertex::uv);
        // One tinted vertex is enough to write the tints of all; otherwise the attribute is left
        // out, which means the same as white. Tints are linear already and need no conversion.
        if (std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.tint != Vertex().tint; })) {
            attributes["COLOR_0"] = AddEach<float>(vertices, TINYGLTF_TYPE_VEC3, Target, &Vertex::tint);
        }
        if (skinned) {
            attributes["JOINTS_0"] = AddEach<std::uint16_t>(vertices, TINYGLTF_TYPE_VEC4, Target, &Vertex::joints);
            attributes["WEIGHTS_0"] = AddEach<float>(vertices, TINYGLTF_TYPE_VEC4, Target, &Vertex::weights);
        }
        return primitive;
    }

    int AddSkin(const Skin& from) {
        tinygltf::Skin skin;
        skin.joints = from.joints;
        // QMatrix4x4 stores its numbers column by column, the order that glTF uses.
        skin.inverseBindMatrices = AddEach<float>(from.inverseBindMatrices, TINYGLTF_TYPE_MAT4, 0,
                                                  [](const QMatrix4x4& matrix) { return matrix.constData(); });
        return Append(document_.skins, std::move(skin));
    }

    int AddMaterial(const Material& from) {
        tinygltf::Material material;
        material.name = from.name.toStdString();
        material.doubleSided = from.doubleSided;
        material.normalTexture.index = AddTexture(from.normalMap.get());
        auto& surface = material.pbrMetallicRoughness;
        // An sRGB value of 0.5 is written as ((0.5 + 0.055) / 1.055) to the power of 2.4, about
        // 0.214.
        surface.baseColorFactor = {ToLinear(from.color.r), ToLinear(from.color.g), ToLinear(from.color.b), 1};
        surface.baseColorTexture.index = AddTexture(from.texture.get());
        surface.roughnessFactor = from.roughness;
        surface.metallicFactor = from.metallic;
        if (from.unlit) {
            material.extensions[UnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned, not appended, so that any number of unlit materials list the name once.
            document_.extensionsUsed = {UnlitExtension};
        }
        return Append(document_.materials, std::move(material));
    }

    int AddTexture(const Texture* from) {
        // tinygltf takes -1 for no texture and leaves the reference out.
        if (!from) return -1;
        return Once(textures_, from, [&] {
            const QByteArray png = from->EncodePng();
            tinygltf::Image image;
            image.name = from->name.toStdString();
            image.mimeType = "image/png";
            image.bufferView = AddView(png.constData(), png.size());

            tinygltf::Sampler sampler;
            sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
            sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR;
            sampler.wrapS = sampler.wrapT =
                from->repeats ? TINYGLTF_TEXTURE_WRAP_REPEAT : TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;

            tinygltf::Texture texture;
            texture.source = Append(document_.images, std::move(image));
            texture.sampler = Append(document_.samplers, std::move(sampler));
            return Append(document_.textures, std::move(texture));
        });
    }

    int AddTimes(const std::vector<float>& times) {
        // Keyed by content, so channels with equal times share one accessor even when their
        // vectors are separate. The times must not be empty, and must rise for the first and last
        // to be the bounds that glTF asks for.
        return Once(times_, times, [&] {
            const int accessor = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
            document_.accessors.back().minValues = {times.front()};
            document_.accessors.back().maxValues = {times.back()};
            return accessor;
        });
    }

    tinygltf::Animation MakeAnimation(const ModelClip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name.toStdString();
        for (const AnimationChannel& from : clip.channels) {
            const bool turns = from.property == AnimationChannel::Property::Rotation;
            tinygltf::AnimationSampler sampler;
            sampler.input = AddTimes(from.times);
            // Values hold four numbers. Positions and scales drop the last, so 10 keys take 30
            // floats, and 40 for a rotation.
            sampler.output =
                AddEach<float>(from.values, turns ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, 0, std::identity());
            sampler.interpolation = from.stepped ? "STEP" : "LINEAR";

            tinygltf::AnimationChannel channel;
            channel.sampler = Append(animation.samplers, std::move(sampler));
            channel.target_node = from.node;
            // Rotation has the value 1 and picks the second path; a new property needs its path at
            // the same position.
            channel.target_path = ChannelPaths[static_cast<std::size_t>(from.property)];
            animation.channels.push_back(std::move(channel));
        }
        return animation;
    }

    tinygltf::Model document_;
    tinygltf::Buffer buffer_;
    std::map<const Material*, int> materials_;
    std::map<const Texture*, int> textures_;
    std::map<std::vector<float>, int> times_;
};

}  // namespace
}  // namespace tovrel::gltf

namespace tovrel {

QByteArray WriteGlb(const Model& model) {
    return gltf::Writer().Write(model);
}

}  // namespace tovrel
