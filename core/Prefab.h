#pragma once
// A prefab is a named builder of an object tree. Its identity keys the object pools.
#include <functional>
#include <string>

namespace nebula {

class GameObject;

struct Prefab {
    int id = 0;
    std::string name;
    std::function<void(GameObject& root)> build;  // adds components and children to a new root
};

}  // namespace nebula
