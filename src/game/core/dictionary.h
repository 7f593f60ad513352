#pragma once
// A map that enumerates in the order its keys were added, as stored dictionaries and the game's maps require.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Game {

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    V* Find(const K& key) {
        auto it = Locate(key);
        return it == m_entries.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    /// Adds the key at the end when new, else replaces its value in place.
    void Set(const K& key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            m_entries.emplace_back(key, std::move(value));
    }
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        m_entries.emplace_back(key, V{});
        return m_entries.back().second;
    }
    bool Remove(const K& key) {
        auto it = Locate(key);
        if (it == m_entries.end()) return false;
        m_entries.erase(it);
        return true;
    }
    void Clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    bool operator==(const Dictionary&) const = default;

private:
    auto Locate(const K& key) {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    }
    std::vector<Entry> m_entries;
};

}  // namespace Game
