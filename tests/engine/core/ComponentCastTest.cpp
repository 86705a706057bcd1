// Casting components from the remembered table gives what dynamic_cast gives, the first time and every time
// after: interfaces that sit after the component in the object (the pointer shifts), shared virtual bases,
// failed casts, and several classes asked in turn.
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

struct IHandler {
    virtual ~IHandler() = default;
    int handled = 0;
};
struct IFirst : virtual IHandler {
    int first = 1;
};
struct ISecond : virtual IHandler {
    int second = 2;
};
struct IUnrelated {
    virtual ~IUnrelated() = default;
};

class Plain : public Component {};
class Both : public Component, public IFirst, public ISecond {};
class SecondOnly : public Component, public ISecond {
    double padding_ = 0;  // another layout, another shift
};

template <class T>
void ExpectLikeDynamicCast(const std::vector<Component*>& components) {
    for (int round = 0; round < 2; ++round)
        for (Component* c : components)
            EXPECT_EQ(ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name() << " round " << round;
}

TEST(ComponentCast, AnswersAsDynamicCastDoesForEveryLayout) {
    Runtime runtime;
    GameObject& object = GameObject::Create("casts");
    std::vector<Component*> components = {&object.AddComponent<Plain>(), &object.AddComponent<Both>(),
                                          &object.AddComponent<SecondOnly>(), &object.AddComponent<Both>()};
    ExpectLikeDynamicCast<IFirst>(components);
    ExpectLikeDynamicCast<ISecond>(components);
    ExpectLikeDynamicCast<IHandler>(components);
    ExpectLikeDynamicCast<IUnrelated>(components);
    ExpectLikeDynamicCast<Both>(components);
    EXPECT_EQ(ComponentCast<ISecond>(components[1])->second, 2);
    EXPECT_EQ(ComponentCast<IFirst>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
