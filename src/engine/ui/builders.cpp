/*
 * Assembles UI subtrees from objects and components. The Add functions create a child and
 * configure it, while the others change an existing object and fetch their component with
 * GetOrAdd, so repeated calls adjust one component instead of stacking up several. Fields are
 * filled after the component is added, so in a running scene it may already be enabled with its
 * defaults by then.
 */
#include "engine/ui/builders.h"

#include "engine/ui/canvas.h"

namespace tovrel {
namespace {

template <class Stack>
Stack& MakeStack(SceneObject& object, float spacing, Insets padding) {
    // An existing stack of this type is reused, and both its spacing and its padding are
    // overwritten, even by a caller's default arguments.
    auto& stack = object.GetOrAdd<Stack>();
    stack.spacing = spacing;
    stack.padding = padding;
    return stack;
}

}  // namespace

Image& AddImage(SceneObject& parent, QString name, Color color, float cornerRadius) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& AddPicture(SceneObject& parent, QString name, Sprite sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), color);
    image.sprite = std::move(sprite);
    image.fit = Image::Fit::Contain;
    image.hitTestable = false;
    return image;
}

Label& AddLabel(SceneObject& parent, QString name, QString text, float fontSize, Color color) {
    auto& label = parent.AddChild(std::move(name)).Add<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& AddButton(SceneObject& parent, QString name, Color color, float cornerRadius) {
    Image& image = AddImage(parent, std::move(name), color, cornerRadius);
    // The button shares the image's object, so the name and box given to one serve both.
    auto& button = image.Object().Add<Button>();
    button.targetGraphic = image;
    return button;
}

SceneObject& AddColumn(SceneObject& parent, QString name, float spacing, Insets padding) {
    return MakeColumn(parent.AddChild(std::move(name)), spacing, padding).Object();
}

SceneObject& AddRow(SceneObject& parent, QString name, float spacing, Insets padding) {
    return MakeRow(parent.AddChild(std::move(name)), spacing, padding).Object();
}

ScrollView& AddScrollView(SceneObject& parent, QString name, int axis, float spacing, Insets padding) {
    auto& view = parent.AddChild(std::move(name)).Add<ScrollView>();
    // The axis must be 0 or 1; another value would leave both directions off and still build a row
    // below.
    view.horizontal = axis == 0;
    view.vertical = axis == 1;
    view.viewport = AddImage(view.Object(), "Viewport", Color::Clear()).Object();
    view.viewport->Add<ClipMask>();

    // Content hangs below the viewport, not beside it, so that the ClipMask there applies to it.
    view.content = view.viewport->AddChild("Content", view.vertical ? Box::Top(0) : Box::Left(0));
    if (view.vertical) {
        MakeColumn(*view.content, spacing, padding);
    } else {
        MakeRow(*view.content, spacing, padding);
    }
    auto& fitter = view.content->Add<SizeFitter>();
    // Fits the scrolling axis alone: axis 1 gives fitHeight true and fitWidth false.
    fitter.fitWidth = view.horizontal;
    fitter.fitHeight = view.vertical;
    return view;
}

ColumnLayout& MakeColumn(SceneObject& object, float spacing, Insets padding) {
    return MakeStack<ColumnLayout>(object, spacing, padding);
}

RowLayout& MakeRow(SceneObject& object, float spacing, Insets padding) {
    return MakeStack<RowLayout>(object, spacing, padding);
}

SceneObject& FixSize(SceneObject& object, float width, float height) {
    auto& element = object.GetOrAdd<LayoutElement>();
    // Zero is a real length here; just negatives are skipped, which is how FixHeight leaves the
    // width as it was.
    if (width >= 0) element.SetWidth(width);
    if (height >= 0) element.SetHeight(height);
    return object;
}

SceneObject& FixHeight(SceneObject& object, float height) {
    return FixSize(object, -1, height);
}

SceneObject& Grow(SceneObject& object, int axis, float share) {
    auto& element = object.GetOrAdd<LayoutElement>();
    // Touches one axis, so a size fixed on the other one stays.
    element.preferred[axis] = 0;
    element.flexible[axis] = share;
    return object;
}

SceneObject& Float(SceneObject& object, const Box& box) {
    object.GetOrAdd<LayoutElement>().ignoreLayout = true;
    object.box = box;
    return object;
}

}  // namespace tovrel
