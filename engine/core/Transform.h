// Position, rotation and scale of a game object, and its place in the object tree.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;

class Transform : public Trackable {
  public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    ~Transform() override = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    virtual RectTransform* asRect() { return nullptr; }
    virtual const RectTransform* asRect() const { return nullptr; }

    // Local values, relative to the parent.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const;

    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation_, localScale_); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    // Tree.
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by a path of child names separated by '/' ("a/b"); inactive children count.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;  // true for itself too
    void DetachChildren();

  protected:
    virtual void OnParentChanged() {}
    Vector3 localPosition_{};

  private:
    friend class GameObject;
    void RemoveChild(Transform* child);

    GameObject* gameObject_;
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// A transform laid out inside its parent's rectangle by anchors, a pivot, a position and a size delta.
class RectTransform final : public Transform {
  public:
    using Transform::Transform;
    RectTransform* asRect() override { return this; }
    const RectTransform* asRect() const override { return this; }

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // Keeps the rectangle where it is while the pivot moves (as layout editors do) when keepRect is true.
    void SetPivot(Vector2 v, bool keepRect = false);
    void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
    void SetAnchoredPosition3D(Vector3 v) {
        anchoredPosition_ = v.xy();
        localPosition_.z = v.z;
    }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // Sets the size along one axis (0 horizontal, 1 vertical) relative to the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space: its position is the minimum corner relative to the pivot.
    Rect rect() const;
    // The parent's rectangle (a root uses its own size delta as its whole size).
    Rect parentRect() const;
    // World-space corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 out[4]) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

  private:
    Vector2 anchorReference() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
