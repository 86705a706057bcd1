// Shared pieces of the physics tests: a runtime per test and a component that records physics callbacks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsListener2D.h"
#include "engine/physics/Rigidbody2D.h"

// Records "kind:other" lines, e.g. "trigger-enter:pad" or "collision-enter:ground".
class ContactLog : public engine::Component, public engine::PhysicsListener2D {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Add("trigger-enter", other.name()); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Add("trigger-stay", other.name()); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Add("trigger-exit", other.name()); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Add("collision-enter", c.gameObject->name());
        lastCollision = c;
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Add("collision-stay", c.gameObject->name()); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("collision-exit", c.gameObject->name()); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    // Index of the first line equal to `line`, or -1.
    int First(const std::string& line) const {
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }

    std::vector<std::string> lines;
    engine::Collision2D lastCollision;

  private:
    void Add(const char* kind, const std::string& other) { lines.push_back(std::string(kind) + ":" + other); }
};

class PhysicsTest : public testing::Test {
  protected:
    void TearDown() override { engine::Physics2D::ResetSettings(); }

    // A box collider object at (x, y), size w x h; dynamic when `body` is set.
    engine::GameObject& Box(const char* name, float x, float y, float w, float h, bool body = false,
                            engine::Transform* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        object.transform().SetPosition({x, y, 0});
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize({w, h});
        if (body)
            object.AddComponent<engine::Rigidbody2D>().SetFreezeRotation(true);
        return object;
    }

    engine::Runtime runtime{{.dataFolder = testing::TempDir() + "/physics"}};
};
