#pragma once
// The player's saved values go through these three calls, so the save store's format lives in one place.
#include <string>

namespace Game::ProfileValues {

/// The stored int, or `fallback` (which is then stored) when missing or unreadable.
int ResolveInt(const std::string& key, int fallback);
void StoreInt(int value, const std::string& key);
void ClearValue(const std::string& key);

}  // namespace Game::ProfileValues
