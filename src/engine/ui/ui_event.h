#pragma once
// A control's event: handlers bound when the screen is built ("authored") and handlers added while the game
// runs. RemoveAllListeners drops only the run-time ones, so a screen keeps its wiring.
#include <functional>

#include "engine/scene/event.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    // --- authored, by the screen's builder
    template <class C>
    void AddAuthored(C& owner, void (C::*member)(Args...)) {
        m_authored.Add(owner, member);
    }
    void AddAuthored(const Object& owner, std::function<void(Args...)> fn) { m_authored.Add(owner, std::move(fn)); }
    void AddAuthored(std::function<void(Args...)> fn) { m_authored.AddUnowned(std::move(fn)); }

    // --- run time
    template <class C>
    void AddListener(C& owner, void (C::*member)(Args...)) {
        m_runtime.Add(owner, member);
    }
    void AddListener(const Object& owner, std::function<void(Args...)> fn) { m_runtime.Add(owner, std::move(fn)); }
    void AddListener(std::function<void(Args...)> fn) { m_runtime.AddUnowned(std::move(fn)); }
    template <class C>
    void RemoveListener(C& owner, void (C::*member)(Args...)) {
        m_runtime.Remove(owner, member);
    }
    void RemoveListeners(const void* owner) { m_runtime.RemoveAll(owner); }
    void RemoveAllListeners() { m_runtime.Clear(); }

    int AuthoredCount() const { return m_authored.Count(); }
    int ListenerCount() const { return m_runtime.Count(); }

    /// Authored handlers first, then run-time ones.
    void Invoke(Args... args) {
        m_authored.Raise(args...);
        m_runtime.Raise(args...);
    }

private:
    Event<Args...> m_authored;
    Event<Args...> m_runtime;
};

}  // namespace engine::ui
