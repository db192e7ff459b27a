#pragma once

#include "content/rope/statement.h"

namespace tovrel::rope {

/// The parts of the prop that a statement describes; none if `keyword`, its first word, is not a kind of prop.
std::vector<Prop> ReadProp(const QString& keyword, Statement& statement);

}  // namespace tovrel::rope
