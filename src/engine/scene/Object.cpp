/*
 * Keeps the tree of objects: who is whose child, in what order, and where a path leads. A parent
 * owns its children through plain pointers, and Link keeps both ends of that tie in step. Changes
 * of activity or parent end in Lifecycle::Refresh, which sends the callbacks that follow from
 * them.
 */
#include "engine/scene/Lifecycle.h"

namespace engine {

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<const Recipe>(std::move(name), std::move(build))) {}

const std::string& Template::Name() const {
    static const std::string none;
    return recipe_ ? recipe_->name : none;
}

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)) {
    if (!parent) return;
    Link(parent);
    layer = parent->layer;
    // Copied without a refresh, because a new object has no components yet that would need a
    // callback.
    active_ = parent->active_;
}

Object::~Object() {
    // A child does not take itself out of this list when deleted, so the loop can run over it. An
    // object freed on its own must be unlinked first.
    for (Transform* child : children_) delete static_cast<Object*>(child);
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Lifecycle::Refresh(*this);
}

void Object::Destroy() {
    // A scene's root has no parent and is left alone, and a repeated call queues nothing.
    if (parent_ && !std::exchange(doomed_, true)) Lifecycle::Doom(*this);
}

void Object::DestroyImmediately() {
    // Must come before Link, since Destroy does nothing for an object without a parent. The queue
    // entry is what gets the memory freed later.
    Destroy();
    Lifecycle::Shut(*this);
    Link(nullptr);
}

void Object::KeepAcrossScenes() {
    SetParent(scenes::PersistentRoot());
}

Object& Object::AddChild(std::string childName) {
    return *new Object(std::move(childName), this);
}

Ref<Object> Object::Parent() const {
    // The scene's root is not reported as a parent: an object directly under it gets an absent
    // reference.
    return parent_ && ParentNode()->parent_ ? ParentNode() : nullptr;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& newParent = parent ? *parent : SceneRoot();
    if (&newParent == parent_ || !parent_) return;
    if (newParent.IsUnder(*this)) return log::Error("{} cannot go under itself", Path());

    // Read before Link, after which the same calls would answer relative to the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 size = Size();
    Link(&newParent);
    if (keep == Keep::World) {
        const Vec3 inherited = newParent.WorldScale();
        // A world scale of 6 under a parent of scale 2 becomes a local 3. If the parent is flat
        // along an axis there is nothing to divide by, and the local scale stays.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
    }
    Lifecycle::Refresh(*this);
}

void Object::Link(Object* parent) {
    if (parent_) std::erase(ParentNode()->children_, this);
    parent_ = parent;
    Invalidate();
    if (!parent) return;
    parent->children_.push_back(this);
    parent->MarkContents(Contents(contents_));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return static_cast<Object&>(*children_[index]);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (Transform* child : children_) children.push_back(static_cast<Object*>(child));
    return children;
}

// "Panel/Title" looks for a child "Panel" and asks it for "Title". Only the first child of a
// matching name is followed.
Ref<Object> Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* each : children_) {
        Object& child = static_cast<Object&>(*each);
        if (child.name == path.substr(0, slash))
            return slash == path.npos ? child : child.Find(path.substr(slash + 1));
    }
    return {};
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && ParentNode()->IsUnder(ancestor));
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = ParentNode()->children_;
    return int(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = ParentNode()->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so with four siblings the index is held to 0 to 3,
    // and 3 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

Object& Object::SceneRoot() {
    return parent_ ? ParentNode()->SceneRoot() : *this;
}
const std::string& Object::SceneName() const {
    return parent_ ? ParentNode()->SceneName() : name;
}
std::string Object::Path() const {
    return parent_ ? ParentNode()->Path() + "/" + name : name;
}

void Object::MarkContents(Contents contents) {
    const auto bits = std::uint8_t(contents);
    // Whatever an object holds its ancestors are marked with too, so the walk can stop at the
    // first one that has the bits. Link passes them on when a branch moves.
    for (Object* each = this; each && (each->contents_ & bits) != bits; each = each->ParentNode())
        each->contents_ |= bits;
}

void Object::Attach(Component* component) {
    // Stored before Register, whose callbacks may already look the component up on its object.
    components_.emplace_back(component);
    Lifecycle::Register(*component);
}

Object& CreateObject(std::string name) {
    return scenes::ActiveRoot().AddChild(std::move(name));
}

Object& Instantiate(const Template& source, const Placement& placement) {
    return Lifecycle::Instantiate(source, placement.parent ? *placement.parent : scenes::ActiveRoot(),
                                  placement);
}

} // namespace engine
