/*
 * Checks how Application picks its data folder, when that folder is made, and how a quit request
 * reaches the runtime. Setting a path only records it, and reading persistentDataPath makes the
 * folder. The static calls act on the fixture's runtime, so a test that needs other options
 * replaces that runtime first. Environment variables belong to the whole process, so ScopedEnv
 * puts them back for later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/LogSink.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;

// Sets an environment variable (or unsets it, for nullopt) for the length of one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer from
        // getenv. If the variable was unset, old_ stays empty and the destructor unsets it again,
        // which differs from restoring an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly in the middle of another scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public qhtest::TestWorld {};

TEST(ApplicationDataPathTest, TheDefaultFolderFollowsTheDesktopsDataHomeThenTheHomeFolder) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/me", "/data/someapp"},
        {"", "/home/me", "/home/me/.local/share/someapp"},  // an empty data home counts as none
        {std::nullopt, "/home/me", "/home/me/.local/share/someapp"},
        {std::nullopt, std::nullopt, "./someapp-data"},
        {std::nullopt, "", "./someapp-data"},
    };
    for (const Case& c : cases) {
        // Both guards end with each pass, so every row starts from the real environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(Application::DefaultDataPath("someapp"), c.expected);
    }
}

TEST_F(ApplicationTest, AnUnnamedDataFolderIsTheApplicationsDefaultMadeOnFirstUse) {
    ScopedEnv xdg("XDG_DATA_HOME", dataDir.string());
    // The old runtime must go first: in a plain assignment the new one would be built while the
    // old still existed.
    runtime.reset();
    engine::Runtime::Options options;
    options.applicationName = "someapp";
    runtime = std::make_unique<engine::Runtime>(options, *backend);
    EXPECT_FALSE(fs::exists(dataDir / "someapp"));  // nothing is made before it is needed
    EXPECT_EQ(fs::path(Application::persistentDataPath()), dataDir / "someapp");
    EXPECT_TRUE(fs::is_directory(dataDir / "someapp"));
}

TEST_F(ApplicationTest, AFolderSetLaterIsMadeWhenItIsNextUsed) {
    // Two missing levels, so the parent folder has to be made as well.
    const fs::path later = dataDir / "later" / "deeper";
    Application::SetPersistentDataPath(later.string());
    EXPECT_FALSE(fs::exists(later));
    EXPECT_EQ(fs::path(Application::persistentDataPath()), later);
    EXPECT_TRUE(fs::is_directory(later));
}

TEST_F(ApplicationTest, AFolderThatCannotBeMadeIsLoggedOnceAndStillNamed) {
    // An ordinary file where a parent folder is needed makes creation fail whatever the user's
    // permissions.
    std::ofstream(dataDir / "a file") << "in the way";
    const fs::path blocked = dataDir / "a file" / "data";
    Application::SetPersistentDataPath(blocked.string());
    EXPECT_EQ(fs::path(Application::persistentDataPath()), blocked);
    // The second read must give the same path without logging the failure again, hence the count
    // of one.
    EXPECT_EQ(fs::path(Application::persistentDataPath()), blocked);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Cannot create the data folder " + blocked.string()));
}

TEST_F(ApplicationTest, QuitIsOnlyARequestTheRuntimeReads) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(runtime->CloseRequested());
}

}  // namespace
