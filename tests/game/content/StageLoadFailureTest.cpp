// A mistake in a room file stops the whole stage: nothing of it is built, the log names the
// mistake once, and the title shows it; once the file is mended the stage loads again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogSink.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/data/StageLoadFailure.h"
#include "tests/game/data/TempAssets.h"
#include "tests/game/play/StageTestWorld.h"

namespace {

class StageLoadFailureTest : public qhtest::StageTestWorld {
protected:
    void SetUp() override {
        StageTestWorld::SetUp();
        engine::Resources::SetRoots({overlay.root().string(), QH_GENERATED_ASSETS, QH_SOURCE_ASSETS});
        WriteSettings(0);
    }
    // The shipped room file with one text replaced, shadowing the real one.
    void Break(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = qhtest::ReadBytes(std::string(QH_SOURCE_ASSETS) + "/Resources/" + file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        overlay.Write(file, text.replace(at, from.size(), to));
    }
    // The stage again, as the title's Start button loads it; the first time it starts the game.
    void LoadStage() {
        if (started_) {
            LoadSceneNow("Quenhollow_Stage01");
        } else {
            StartStage();
            started_ = true;
        }
    }
    int Errors(const std::string& start) const {
        int n = 0;
        for (const auto& e : log.entries) n += e.level == engine::LogLevel::Error && e.text.starts_with(start) ? 1 : 0;
        return n;
    }
    qhtest::TempAssets overlay;

private:
    bool started_ = false;
};

TEST_F(StageLoadFailureTest, AMistakeInTheLastRoomBuildsNoRoomAndTheTitleShowsIt) {
    Break("Stage/No08.json", R"("name": "Info_ExitPanel", "look": "board", "position")",
          R"("name": "Info_ExitPanel", "look": "board", "postion")");
    StartStage();
    // Not one object of the stage, although the seven rooms before it are sound.
    EXPECT_TRUE(engine::SceneManager::GetActiveScene()->objects().empty());
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Title");

    const std::string message = R"(Stage/No08.json: object "Info_ExitPanel": unknown key "postion")";
    ASSERT_TRUE(Quenhollow::StageLoadFailure::Message().has_value());
    EXPECT_TRUE(Quenhollow::StageLoadFailure::Message()->starts_with(message)) << *Quenhollow::StageLoadFailure::Message();
    EXPECT_EQ(Errors("The stage did not load: " + message), 1);
    EXPECT_TRUE(SceneShows("The stage did not load:\n" + *Quenhollow::StageLoadFailure::Message()));
    EXPECT_NE(Find("StartButton"), nullptr);

    // The mended file loads on the next start, and the message is gone.
    overlay.Remove("Stage/No08.json");
    StepSeconds(3.5f);  // the title's fade-in
    Click("StartButton");
    StepSeconds(3.5f);  // its fade-out into the stage
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Stage01");
    EXPECT_NE(FindAny("Room_No08"), nullptr);
    EXPECT_FALSE(Quenhollow::StageLoadFailure::Message().has_value());
}

TEST_F(StageLoadFailureTest, ANameUsedInTwoRoomsNamesBothFiles) {
    Break("Stage/No03.json", R"("name": "Bedroom_Desk")", R"("name": "Corridor_Bench")");
    StartStage();
    Step(2);
    EXPECT_EQ(Errors(R"(The stage did not load: Stage/No03.json: object "Corridor_Bench": key "name": already the name of an object in Stage/No01.json)"),
              1);
}

TEST_F(StageLoadFailureTest, AnEmptyRoomFileIsAMistakeToo) {
    overlay.Write("Stage/No05.json", "");
    StartStage();
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Title");
    EXPECT_EQ(Errors("The stage did not load: Stage/No05.json: "), 1);
}

// Rooms are built around their markers: nearer than 9 m their walls would stand in each other.
TEST_F(StageLoadFailureTest, TwoMarkersNearerThanNineMetresStopTheStage) {
    const struct {
        const char* what;
        const char* to;
        const char* message;
    } cases[] = {
        {"the same marker", R"("marker": {"position": [0, 0, 0], "yaw": 180})",
         R"(The stage did not load: Stage/No05.json: key "marker": 0.00 m from the marker of Stage/No01.json; markers stand at least 9 m apart)"},
        {"just nearer than 9 m", R"("marker": {"position": [0, 0, 8.99], "yaw": 180})",
         R"(The stage did not load: Stage/No05.json: key "marker": 8.99 m from the marker of Stage/No01.json; markers stand at least 9 m apart)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Break("Stage/No05.json", R"("marker": {"position": [0, 0, 14], "yaw": 180})", c.to);
        LoadStage();
        Step(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Title");
        EXPECT_EQ(Errors(c.message), 1);
    }
}

// A look's count runs from 1 to 64: at the bound the board is built with its 64 lines, one past it
// the stage stops (a count of two thousand million once ended the run out of memory).
TEST_F(StageLoadFailureTest, ACountAtTheBoundBuildsAndOnePastItStopsTheStage) {
    Break("Stage/No01.json", R"("count": 5)", R"("count": 64)");
    LoadStage();
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Stage01");
    EXPECT_NE(FindAny("Info_DutyBoard_Line64"), nullptr);
    EXPECT_EQ(FindAny("Info_DutyBoard_Line65"), nullptr);

    Break("Stage/No01.json", R"("count": 5)", R"("count": 65)");
    LoadStage();
    Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Quenhollow_Title");
    EXPECT_EQ(Errors(R"(The stage did not load: Stage/No01.json: object "Info_DutyBoard": key "count": expected 1 to 64, got 65)"), 1);
}

}  // namespace
