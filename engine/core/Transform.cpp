/*
 * Works out world values from local ones by walking up the parent links, and keeps the object tree
 * consistent. Nothing is cached, so a change to a parent shows in its descendants at the next
 * read, at a cost that grows with depth. RectTransform overrides the local position with one
 * derived from anchors, pivot and the parent's rectangle, and the shared world code picks it up
 * through the virtual calls. Both ends of a link, parent_ and the parent's children_, change
 * together in SetParent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = localMatrix();
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to undo it.
    localRotation_ = parent_ ? parent_->rotation().inverse() * q : q;
}

Vector3 Transform::lossyScale() const {
    // Multiplies the scales axis by axis and leaves rotations out, so it is only an approximation
    // when a rotated node sits under a non-uniformly scaled one.
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_)
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this)
            return;  // would make a cycle
    // World values have to be read before the links change, because they are computed through the
    // old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_)
        parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    // Runs after relinking, so the setters convert into the new parent's space. Without
    // worldPositionStays the local values stay and the object may jump in the world.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A parent scale of 0
        // cannot be divided out, so the world value is taken as it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
    }
    // Both notifications come last, when links and local values are final; the early returns above
    // skip them.
    gameObject_->OnParentChanged();
    OnParentChanged();
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Follows the first child with a matching name at each level and does not go back to try a later
// sibling of the same name. An empty path gives null, and a trailing slash is ignored: "a/" finds
// "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return gameObject_->RootSiblingIndex();
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject_->SetRootSiblingIndex(index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index counts among the other siblings: moving A to 1 in A,
    // B, C leaves B, C and then gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // A number larger than any real child count, which SetSiblingIndex clamps to the end for a
    // child; for a root it is passed on to the game object.
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other)
            return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop needs a copy to walk.
    auto copy = children_;
    for (Transform* child : copy)
        child->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children_, child);
}

// --- RectTransform ----------------------------------------------------------------------------

Rect RectTransform::parentRect() const {
    if (parent() && parent()->asRect())
        return parent()->asRect()->rect();
    // A root, or a child of a plain transform, gets an empty rectangle, so its anchors add nothing
    // and its size is just sizeDelta.
    return {0, 0, 0, 0};
}

Rect RectTransform::rect() const {
    Rect parentR = parentRect();
    // The anchors span a share of the parent and sizeDelta is added to it: in a parent 800 wide,
    // anchors 0 to 1 with a delta of -40 give 760, and a pivot of 0.5 puts x at -380.
    Vector2 size{parentR.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentR.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
    Rect parentR = parentRect();
    // The reference point lies between the anchors at the pivot's fraction; anchoredPosition_ is
    // measured from here.
    Vector2 anchorAtPivot{Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {parentR.x + parentR.width * anchorAtPivot.x, parentR.y + parentR.height * anchorAtPivot.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = anchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = anchorReference();
    // The inverse of localPosition(), so changing anchors, pivot or parent later moves the
    // transform although anchoredPosition_ stays the same.
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    localPosition_.z = p.z;
}

void RectTransform::SetPivot(Vector2 v, bool keepRect) {
    if (keepRect) {
        Rect r = rect();
        Vector2 delta = v - pivot_;
        anchoredPosition_ += Vector2{delta.x * r.width, delta.y * r.height};
    }
    pivot_ = v;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parentR = parentRect();
    if (axis == 0)
        sizeDelta_.x = size - parentR.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parentR.height * (anchorMax_.y - anchorMin_.y);
}

Vector2 RectTransform::offsetMin() const {
    // The minimum corner measured from the minimum anchor. With anchored position 10, delta 100
    // and pivot 0.5 it is 10 - 50 = -40, and offsetMax is 60.
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves one corner and leaves the opposite one in place. Going from -40 to -20 in that example
    // shrinks the delta to 80 and moves the position to 20, so offsetMax stays 20 + 40 = 60.
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

}  // namespace engine
