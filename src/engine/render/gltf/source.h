#pragma once

#include <vector>

#include <QByteArray>
#include <tiny_gltf.h>

#include "engine/render/model_error.h"

namespace tovrel::gltf {

/// The item that an index from the file names.
template <class T>
const T& At(const std::vector<T>& items, int index) {
    ModelError::Unless(index >= 0 && index < std::ssize(items), "The model refers to something that it lacks.");
    return items[index];
}

/// Caps a total, since a small file can name the same data any number of times.
class Allowance {
public:
    explicit Allowance(std::size_t total) : left_(total) {}

    void Spend(std::size_t amount) {
        ModelError::Unless(amount <= left_, "The model is too large.");
        left_ -= amount;
    }

private:
    std::size_t left_;
};

/// An untrusted binary glTF, parsed, with checked access to its binary data. Everything throws ModelError.
class Source {
public:
    explicit Source(const QByteArray& bytes);

    const tinygltf::Model& Document() const { return document_; }
    QByteArrayView View(int bufferView) const;
    /// The components of all elements of an accessor, which must be of `type`. All are finite.
    std::vector<float> Numbers(int accessor, int type);

private:
    tinygltf::Model document_;
    Allowance numbers_{32 << 20};
};

}  // namespace tovrel::gltf
