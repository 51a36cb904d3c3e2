// Every sound key the game's code names, in a call that plays or stops a sound or in a named key constant
// or template value, is in the sound table with a clip that content makes: a key missing from the table
// only logs an error and stays silent, so nothing else would notice.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Resources.h"
#include "tests/support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The string literals the source hands to sound calls ("Play("Warp", 1.f)", a local "Play("StageClear")"),
// names as key constants ("kDieSound = "EnemyDie"") or sets as template keys ("shootAudioKey = "Fire"").
std::vector<std::string> SoundKeysIn(const std::string& source) {
    const std::set<std::string> calls{"Play", "PlayLoop", "StopLoop", "PlayRoutine", "GetTime"};
    std::vector<std::string> keys;
    for (size_t i = 0; i < source.size();) {
        if (!IsIdentifierChar(source[i]) || (i > 0 && IsIdentifierChar(source[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < source.size() && IsIdentifierChar(source[end])) ++end;
        const std::string name = source.substr(i, end - i);
        const bool call = calls.count(name) > 0;
        const bool constant = (name.size() > 1 && name[0] == 'k' && EndsWith(name, "Sound")) ||
                              EndsWith(name, "AudioKey") || EndsWith(name, "audioKey");
        size_t j = end;
        while (j < source.size() && source[j] == ' ') ++j;
        const char opener = call ? '(' : '=';
        if ((call || constant) && j < source.size() && source[j] == opener) {
            ++j;
            while (j < source.size() && source[j] == ' ') ++j;
            if (j < source.size() && source[j] == '"') {
                const size_t close = source.find('"', j + 1);
                if (close != std::string::npos) keys.push_back(source.substr(j + 1, close - j - 1));
            }
        }
        i = end;
    }
    return keys;
}

// Key -> the first source file that names it.
std::map<std::string, std::string> KeysTheCodeNames(const fs::path& root) {
    std::map<std::string, std::string> keys;
    for (const char* folder : {"app", "core", "content", "engine", "lobby", "platform", "weapons", "world"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& key : SoundKeysIn(text.str()))
                keys.emplace(key, fs::relative(entry.path(), root).string());
        }
    }
    return keys;
}

class SoundTableTest : public HeadlessFixture {};

TEST_F(SoundTableTest, EveryKeyTheGamePlaysIsInTheTableWithAClip) {
    RegisterContent();
    auto* sounds = MakeObject("Sounds")->AddComponent<ShooterAudioMgr>();
    ASSERT_GT(sounds->LoadSoundTable("Sound/SoundTable"), 0);
    const fs::path root = fs::path(Resources::dataRoot()).parent_path();
    const auto keys = KeysTheCodeNames(root);
    ASSERT_GT(keys.size(), 10u) << "the scan found the sources under " << root;
    for (const auto& [key, file] : keys) {
        auto found = sounds->soundDic.find(key);
        if (found == sounds->soundDic.end()) {
            ADD_FAILURE() << "\"" << key << "\" (named in " << file << ") is not in the sound table";
            continue;
        }
        EXPECT_NE(found->second.audioClip, nullptr) << "\"" << key << "\" has no clip";
    }
    SceneManager::ClearRegistry();
}

}  // namespace
