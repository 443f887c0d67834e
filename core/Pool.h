#pragma once
// Object pools: per key, a first-in-first-out queue of hidden pieces held under a holder object.
// Pieces are never destroyed; a pool grows by one piece each time it is asked for more pieces
// than it holds. The pool keeps no list of pieces handed out and resets nothing on a piece but
// its shown/hidden state; callers place and set up what they take.
//
// The key is the template's identity unless an owner keys by something else (a kind, a planet);
// owners' other differences are the hooks below.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/Ref.h"

namespace nebula {

class GameObject;
struct Prefab;

class ObjectPool final {
public:
    // Run on every new copy (after it is parented, before it is hidden).
    std::function<void(GameObject* piece)> onCreate;
    // GetObject shows the piece; some owners show it themselves.
    bool showOnGet = true;

    // Makes a holder named the template's name followed by " Pool" under `holdersParent`, an
    // empty queue, and `amount` pieces. A second PreLoad of the same key is reported and ignored.
    GameObject* PreLoad(const Prefab& objectToPool, int amount, GameObject* holdersParent);
    // The same with an explicit key and an existing holder object (no new holder).
    void PreLoadInto(int key, const Prefab& objectToPool, int amount, GameObject* holder);

    void CreateObject(const Prefab& objectToPool) { CreateObject(KeyOf(objectToPool), objectToPool); }
    void CreateObject(int key, const Prefab& objectToPool);
    GameObject* GetParent(int parentID) const;
    // Null (and an error in the log) for a template that was never pre-loaded.
    GameObject* GetObject(const Prefab& objectToPool) { return GetObject(KeyOf(objectToPool), objectToPool); }
    GameObject* GetObject(int key, const Prefab& objectToPool);
    void RecicleObject(const Prefab& objectToPool, GameObject* objectToRecicle) {
        RecicleObject(KeyOf(objectToPool), objectToRecicle);
    }
    void RecicleObject(int key, GameObject* objectToRecicle);

    bool Has(int key) const { return pool.count(key) > 0; }
    size_t Idle(int key) const;
    static int KeyOf(const Prefab& p);

    // Pieces and holders are weak: a piece someone destroyed is skipped, never handed out.
    std::map<int, std::deque<Ref<GameObject>>> pool;
    std::map<int, Ref<GameObject>> parents;
};

}  // namespace nebula
