#pragma once
// A line the game has to tell the player at start (a damaged save set aside), shown over every scene for a while.
#include <string>

namespace App {

void ShowStartupNotice(const std::string& text);

}  // namespace App
