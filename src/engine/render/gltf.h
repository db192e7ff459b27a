#pragma once

#include <QByteArray>

#include "engine/render/model.h"
#include "engine/render/model_error.h"

namespace tovrel {

/// Reads a binary glTF that holds all it needs: triangles with normals, one set of texture coordinates, colours and
/// four joints a vertex; base-colour and normal textures; linear and stepped clips. The bytes are not trusted: every
/// size and index is checked, and a file with a URI in it is refused. Throws ModelError.
Model ReadGlb(const QByteArray& bytes);

/// The same model gives the same bytes. Keep skinned nodes among the roots, and the joints of a skin under one root,
/// as glTF asks.
QByteArray WriteGlb(const Model& model);

}  // namespace tovrel
