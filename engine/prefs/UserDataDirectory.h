#pragma once
// Where the player's files live: $XDG_DATA_HOME/zandeck, else ~/.local/share/zandeck.

#include <filesystem>

namespace eng {

// Created when missing. When no home can be found, a "zandeck-data" folder in the working
// directory takes its place (with a "SAVE:" line), so the game still keeps its progress.
std::filesystem::path UserDataDirectory();
// The same folder without making it; empty when no home can be found.
std::filesystem::path DefaultUserDataDirectory();

}  // namespace eng
