// The README's list of object names a script may use, against what the game builds: every name it
// lists exists, and every object a script can press (one that takes pointer events) is listed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/ads/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/TestWorld.h"

namespace {

// The backticked names in the tables of the README's "Object names for scripts" section, with
// "`Name01` … `Name08`" read as the whole run of numbers. A table headed "| name |" has them in its
// first column; the others name a scene part, a dialog or a spot there.
std::set<std::string> ReadmeNames() {
    std::ifstream file(std::string(QH_SOURCE_ASSETS) + "/../README.md");
    std::set<std::string> names;
    bool inSection = false;
    bool namesFirst = false;
    const std::regex name("`([A-Za-z][A-Za-z0-9_]*)`");
    const std::regex run("`([A-Za-z_]*?)([0-9]+)([A-Za-z_]*)` … `[A-Za-z_]*?([0-9]+)[A-Za-z_]*`");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Object names for scripts";
        if (!inSection || line.rfind("|", 0) != 0) continue;
        if (line.find('`') == std::string::npos) {  // a header or its rule
            if (line.find("---") == std::string::npos) namesFirst = line.rfind("| name |", 0) == 0;
            continue;
        }
        for (std::sregex_iterator it(line.begin(), line.end(), run), end; it != end; ++it) {
            const std::string& digits = (*it)[2];
            for (int n = std::stoi(digits); n <= std::stoi((*it)[4]); ++n) {
                std::string number = std::to_string(n);
                number.insert(0, digits.size() > number.size() ? digits.size() - number.size() : 0, '0');
                names.insert((*it)[1].str() + number + (*it)[3].str());
            }
        }
        const std::string cells = namesFirst ? line : line.substr(line.find('|', 1));
        for (std::sregex_iterator it(cells.begin(), cells.end(), name), end; it != end; ++it) names.insert((*it)[1]);
    }
    return names;
}

// Objects that take pointer events but give a script nothing to do.
const std::set<std::string> kNotForScripts = {
    "InfoHintButton", "QuestionHintButton",  // the dialogs' own hint buttons, kept hidden
    "PickedupItemIcon",                        // an inventory icon: nothing listens to its click
    "InputField",                              // the number lock's display; the digit buttons fill it
};

class ScriptNamesTest : public qhtest::TestWorld {
protected:
    // Every object of the active scene that takes pointer events, active or not.
    void CollectPressable(std::set<std::string>& names) const {
        for (const auto& go : engine::SceneManager::GetActiveScene()->objects()) {
            if (go->IsAlive() && go->GetComponent<engine::PointerTarget>() != nullptr) names.insert(go->name());
        }
    }
};

TEST_F(ScriptNamesTest, TheReadmeListsEveryObjectAScriptCanPressAndNoOther) {
    const std::set<std::string> listed = ReadmeNames();
    ASSERT_FALSE(listed.empty()) << "no names read from README.md";

    std::set<std::string> built;
    engine::Registry& registry = runtime->registry();
    runtime->Start("Quenhollow_Title");
    for (const std::string& scene : registry.SceneNames()) {
        LoadSceneNow(scene);
        StepSeconds(1.0f);
        CollectPressable(built);
    }
    // Every dialog, put into the last scene as the game would instantiate it.
    for (const std::string& path : registry.TemplatePaths()) (*registry.FindTemplate(path))();
    engine::AdOverlay::Create(1, 5.0);
    StepSeconds(1.5f);
    CollectPressable(built);

    std::string unlisted, unbuilt;
    for (const std::string& n : built)
        if (!listed.count(n) && !kNotForScripts.count(n)) unlisted += " " + n;
    for (const std::string& n : listed)
        if (!built.count(n)) unbuilt += " " + n;
    EXPECT_EQ(unlisted, "") << "objects that take pointer events but are not in the README's names for scripts";
    EXPECT_EQ(unbuilt, "") << "names in the README that no scene, dialog or ad builds";
}

}  // namespace
