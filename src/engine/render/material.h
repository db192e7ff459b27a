#pragma once

#include <memory>

#include <QString>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace tovrel {

/// How a surface looks. A plain value: copy one to get a private variant.
struct Material {
    QString name;
    /// Multiplies the texture. Surfaces are opaque, so alpha is ignored.
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    /// As in glTF: red leans towards growing u, green towards the top of the picture.
    std::shared_ptr<Texture> normalMap;
    /// 0 is a mirror's small highlight, 1 none at all.
    float roughness = 0.7F;
    float metallic = 0;
    /// Shows its colours as they are, whatever the light.
    bool unlit = false;
    bool doubleSided = false;

    friend bool operator==(const Material&, const Material&) = default;
};

using MaterialList = std::vector<std::shared_ptr<Material>>;

}  // namespace tovrel
