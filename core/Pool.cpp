/*
 * Fills, hands out and takes back queues of hidden pieces, one queue per key. Loading records the
 * holder and the queue, then CreateObject adds the pieces; GetObject takes from the front and
 * builds one more when nothing is idle, and RecicleObject puts a piece at the back. A key has to
 * be loaded before GetObject will serve it.
 */
#include "core/Pool.h"

#include "core/Engine.h"
#include "core/EngineLog.h"

namespace nebula {

int ObjectPool::KeyOf(const Prefab& p) { return p.id; }

GameObject* ObjectPool::PreLoad(const Prefab& objectToPool, int amount, GameObject* holdersParent) {
    const int key = KeyOf(objectToPool);
    // Checked before the holder is made, so a repeated load leaves no second holder in the scene.
    if (Has(key)) {
        EngineLog::Warn("pool of " + objectToPool.name + " is already loaded; second load ignored");
        return parents[key];
    }
    GameObject* holder = Engine::Get().CreateObject(objectToPool.name + " Pool", holdersParent);
    PreLoadInto(key, objectToPool, amount, holder);
    return holder;
}

void ObjectPool::PreLoadInto(int key, const Prefab& objectToPool, int amount, GameObject* holder) {
    if (Has(key)) {
        EngineLog::Warn("pool of " + objectToPool.name + " is already loaded; second load ignored");
        return;
    }
    // The holder goes in first because CreateObject looks it up; pool[key] then makes the queue
    // even when amount is 0, so Has turns true.
    parents[key] = holder;
    pool[key];
    for (int k = 0; k < amount; ++k) CreateObject(key, objectToPool);
}

void ObjectPool::CreateObject(int key, const Prefab& objectToPool) {
    GameObject* piece = Engine::Get().Instantiate(objectToPool, GetParent(key));
    if (onCreate) onCreate(piece);
    piece->SetActive(false);
    pool[key].push_back(piece);
}

GameObject* ObjectPool::GetParent(int parentID) const {
    auto it = parents.find(parentID);
    return it == parents.end() ? nullptr : it->second;
}

GameObject* ObjectPool::GetObject(int key, const Prefab& objectToPool) {
    auto it = pool.find(key);
    if (it == pool.end()) {
        EngineLog::Error("pool of " + objectToPool.name + " was never loaded");
        return nullptr;
    }
    auto& idle = it->second;
    while (!idle.empty() && !idle.front()) idle.pop_front();  // destroyed while in the pool
    // With 2 pieces loaded and both handed out, the third request builds one here, queues it and
    // takes it below.
    if (idle.empty()) CreateObject(key, objectToPool);
    if (idle.empty() || !idle.front()) return nullptr;  // the new piece was destroyed by onCreate
    GameObject* piece = idle.front();
    idle.pop_front();
    if (showOnGet) piece->SetActive(true);
    return piece;
}

void ObjectPool::RecicleObject(int key, GameObject* objectToRecicle) {
    if (!objectToRecicle) return;
    pool[key].push_back(objectToRecicle);
    objectToRecicle->SetActive(false);
}

size_t ObjectPool::Idle(int key) const {
    auto it = pool.find(key);
    return it == pool.end() ? 0 : it->second.size();
}

}  // namespace nebula
