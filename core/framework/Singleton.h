// Singleton bases through which the game reaches its managers.
//
// Singleton<T>: a scene manager. Instance() is the first active, enabled T in the loaded scenes, looked up
//   when the cache is empty or its target has been destroyed, then cached; it never creates one, so a
//   manager lives and dies with its scene and a scene without it yields null. SetInstance overrides the
//   cache. The cache is a Ref: after a scene change it reads null and the next call finds the new manager.
//   A lookup that found nothing is not repeated until a component may have become findable
//   (GameObject::FindStamp).
// AutoCreateSingleton<T>: the same lookup; when nothing is found it creates an object named "Singleton"
//   holding a new T, whose Awake runs inside the call (the cache is set first, so an Awake that asks for
//   Instance() gets itself rather than a second copy).
// SerializedSingleton<T>: an AutoCreateSingleton whose tables are filled by content builders instead of
//   an editor serializer; it adds nothing else.
//
// Main thread only; Instance() needs a running Engine.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

template <class T>
class Singleton : public Component {
  public:
    static T* Instance() {
        if (T* cached = instance_.get()) return cached;
        const uint64_t stamp = GameObject::FindStamp();
        if (missStamp_ == stamp) return nullptr;
        T* found = GameObject::FindObjectOfType<T>();
        instance_ = found;
        missStamp_ = found ? 0 : stamp;
        return found;
    }
    static void SetInstance(T* instance) {
        instance_ = instance;
        missStamp_ = 0;
    }

  private:
    static inline Ref<T> instance_;
    static inline uint64_t missStamp_ = 0;  // the FindStamp of the last lookup that found nothing
};

template <class T>
class AutoCreateSingleton : public Singleton<T> {
  public:
    static T* Instance() {
        if (T* found = Singleton<T>::Instance()) return found;
        // Built inactive so that the cache is set before the new T's Awake can ask for it.
        GameObject* go = GameObject::Create("Singleton");
        go->SetActive(false);
        T* created = go->AddComponent<T>();
        Singleton<T>::SetInstance(created);
        go->SetActive(true);
        return created;
    }
};

template <class T>
class SerializedSingleton : public AutoCreateSingleton<T> {};
