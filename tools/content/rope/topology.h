#pragma once

#include <complex>
#include <optional>

#include <QString>

#include "content/rope/curve.h"

namespace tovrel::rope {

/// The Jones polynomial at one point of the unit circle that is no root of unity. It tells small knots apart, and
/// left from right: a mirror image has the conjugate, and two knots in one rope have the product.
using Fingerprint = std::complex<double>;

Fingerprint FingerprintOf(const Curve& closed);

/// The same for a link of several closed curves, each running the way that it is drawn. A link's fingerprint changes
/// when one of its components is turned round, unless the others are symmetric to it.
Fingerprint FingerprintOf(const std::vector<Curve>& link);

/// Whether `fingerprint` is of a type such as "unknot", "4_1", "3_1L", "3_1L+3_1R", "braid:1,-2,1,-2", or a link such
/// as "2^2_1" or "unlink". Without L or R either hand will do. None if `type` cannot be read.
std::optional<bool> IsOfType(Fingerprint fingerprint, const QString& type);

/// The name of a type in the table, or of the sum of two, or else a phrase that says that there is none.
QString TypeName(Fingerprint fingerprint);

/// How often one closed curve winds round another.
int LinkingNumber(const Curve& first, const Curve& second);

}  // namespace tovrel::rope
