// Every sound key the game's code names, in a call that plays or stops a sound or in a named key constant
// or template value, is in the sound table with a clip that content makes: a key missing from the table
// only logs an error and stays silent, so nothing else would notice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Resources.h"
#include "tests/support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;

// Key -> the first source file that names it.
std::map<std::string, std::string> KeysTheCodeNames(const fs::path& root) {
    // Plays and stops with a literal key ("Play("Warp", 1.f)", a local "Play("StageClear")"), key
    // constants ("kDieSound = "EnemyDie"") and template values ("shootAudioKey = "Fire"").
    const std::regex patterns[] = {
        std::regex(R"re(\b(?:Play|PlayLoop|StopLoop|PlayRoutine|GetTime)\(\s*"([^"]+)")re"),
        std::regex(R"re(\bk\w*Sound\s*=\s*"([^"]+)")re"),
        std::regex(R"re(\w*[Aa]udioKey\s*=\s*"([^"]+)")re"),
    };
    std::map<std::string, std::string> keys;
    for (const char* folder : {"app", "core", "content", "engine", "lobby", "platform", "weapons", "world"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex& pattern : patterns)
                for (std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it)
                    keys.emplace((*it)[1].str(), fs::relative(entry.path(), root).string());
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
