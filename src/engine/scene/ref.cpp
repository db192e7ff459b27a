/*
 * Gives tracked objects the anchors that their references share, and redirects those anchors
 * during cloning. List prepares an empty anchor for an original, and the copy adopts it when
 * constructed, so references copied before or after that moment both reach the copy.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <utility>

namespace tovrel {
namespace detail {
namespace {

thread_local CloneScope* currentScope = nullptr;

}  // namespace

CloneScope::CloneScope() : outer_(std::exchange(currentScope, this)) {}

CloneScope::~CloneScope() {
    currentScope = outer_;
}

void CloneScope::List(const Tracked& original) {
    copies_.emplace(original.anchor_.get(), std::make_shared<Anchor>());
}

const AnchorPtr& CloneScope::Redirect(const AnchorPtr& anchor) {
    if (!currentScope) return anchor;
    const auto copy = currentScope->copies_.find(anchor.get());
    return copy == currentScope->copies_.end() ? anchor : copy->second;
}

void ThrowMissingReference() {
    throw std::logic_error("A reference that is not set, or whose target is destroyed, was followed");
}

}  // namespace detail

Tracked::Tracked() : anchor_(std::make_shared<detail::Anchor>()) {
    anchor_->target = this;
}

Tracked::Tracked(const Tracked& original) : anchor_(detail::CloneScope::Redirect(original.anchor_)) {
    // For an unlisted original Redirect returns the original's own anchor; sharing it would turn
    // the original's references to the copy.
    if (anchor_ == original.anchor_) anchor_ = std::make_shared<detail::Anchor>();
    anchor_->target = this;
}

}  // namespace tovrel
