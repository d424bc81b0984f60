/*
 * Checks where Debug sends its lines as runtimes come and go: to the sinks of the live runtime, or
 * to standard output when there is none. The tests end or replace the fixture's runtime
 * themselves, then read the capture sinks, which live outside the runtime and can still be read
 * after it is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Debug;
using engine::LogLevel;

// Logs as its scene goes, as a manager's OnDestroy may at shutdown.
class LogsWhenDestroyed : public engine::Component {
protected:
    void OnDestroy() override { Debug::Log("manager gone"); }
};

class DebugTest : public qhtest::TestWorld {};

TEST_F(DebugTest, TheRuntimesSinksTakeEveryLineUntilItsLastServiceHasEnded) {
    engine::CaptureLogSink added;
    Debug::AddSink(&added);
    Debug::LogError("both see this");
    Debug::RemoveSink(&added);
    Debug::Log("only the first sink sees this");
    // Two lines were logged, but only the one before RemoveSink reached this sink: one entry, and
    // it is the error.
    EXPECT_EQ(added.entries.size(), 1u);
    EXPECT_EQ(added.Count(LogLevel::Error), 1);

    // The component lives in a scene so that ending the runtime destroys it, and its OnDestroy
    // line then needs a sink that is still attached.
    BuildScene([] { engine::GameObject::Create("Manager")->AddComponent<LogsWhenDestroyed>(); });
    runtime.reset();
    EXPECT_TRUE(log.Contains("both see this"));
    EXPECT_TRUE(log.Contains("only the first sink sees this"));
    EXPECT_TRUE(log.Contains("manager gone"));  // logged while the runtime ends
}

TEST_F(DebugTest, AFreshRuntimeStartsWithOnlyTheSinksOfItsOptions) {
    engine::CaptureLogSink added;
    Debug::AddSink(&added);
    // The added sink is still registered here; the end of the runtime is what drops it, as its
    // empty entries show below.
    runtime.reset();
    engine::CaptureLogSink own;
    engine::Runtime::Options options;
    options.dataDir = dataDir.string();
    options.logSinks = {&own};
    runtime = std::make_unique<engine::Runtime>(options, *backend);
    Debug::Log("to the second runtime");
    EXPECT_TRUE(own.Contains("to the second runtime"));
    EXPECT_TRUE(added.entries.empty());
    EXPECT_FALSE(log.Contains("to the second runtime"));
}

TEST_F(DebugTest, WithoutARuntimeALineGoesToStandardOutputAsTheConsoleWritesIt) {
    runtime.reset();
    // Capture starts only once the runtime is gone, so anything its shutdown prints stays out of
    // the exact comparison below.
    testing::internal::CaptureStdout();
    Debug::Log("before the runtime");
    Debug::LogError("no window");
    Debug::LogException(std::runtime_error("broke"));
    const std::string out = testing::internal::GetCapturedStdout();
    // A line is its level, a colon and the message; an exception gets a label of its own before
    // its what() text.
    EXPECT_EQ(out, "info: before the runtime\nerror: no window\nexception: broke\n");
    EXPECT_TRUE(log.entries.empty());

    engine::CaptureLogSink late;
    EXPECT_THROW(Debug::AddSink(&late), std::logic_error);  // it would never hear a line
    EXPECT_NO_THROW(Debug::RemoveSink(&log));               // a teardown after the runtime's end
}

}  // namespace
