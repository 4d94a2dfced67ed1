#pragma once
// The reads and writes behind every GameData operation, shared by GameData's source files. An entry
// name is "" when it was refused (longer than 124 bytes, logged): reads then give the row's default and
// writes do nothing.

#include "game/foundation/GameDataKeys.h"
#include "game/foundation/GameTypes.h"

#include <string>

namespace gamedata {

std::string entryName(const Key& key);
std::string entryName(const Key& key, int gameType);
std::string entryName(const Key& key, const std::string& stage);
// The mode's name in the table; "" when the mode has none.
std::string entryName(const ModeKeys& keys, int gameType);

std::string readText(const Key& key, const std::string& name);
int readInt(const Key& key, const std::string& name);
long readLong(const Key& key, const std::string& name);
bool readBool(const Key& key, const std::string& name);

// Writes through the key's store and flushes when the row says so.
void writeText(const Key& key, const std::string& name, const std::string& text);
void writeInt(const Key& key, const std::string& name, int value);
void writeLong(const Key& key, const std::string& name, long value);
void writeBool(const Key& key, const std::string& name, bool value);

// Plain per-mode tables: a mode without a name writes nothing but still flushes when the row does.
std::string readText(const ModeKeys& keys, int gameType);
int readInt(const ModeKeys& keys, int gameType);
void writeText(const ModeKeys& keys, int gameType, const std::string& text);
void writeInt(const ModeKeys& keys, int gameType, int value);

int toInt(const std::string& text);
bool toBool(const std::string& text);

} // namespace gamedata
