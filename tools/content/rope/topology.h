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

/// Whether `fingerprint` is of a type such as "unknot", "4_1", "3_1L", "3_1L+3_1R" or "braid:1,-2,1,-2".
/// Without L or R either hand will do. None if `type` cannot be read.
std::optional<bool> IsOfType(Fingerprint fingerprint, const QString& type);

/// The name of a type in the table, or of the sum of two, or else a phrase that says that there is none.
QString TypeName(Fingerprint fingerprint);

/// How often one closed curve winds round another.
int LinkingNumber(const Curve& first, const Curve& second);

}  // namespace tovrel::rope
