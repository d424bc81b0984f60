#include "engine/input/ScriptRunner.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
bool ParseLong(const std::string& s, long& out) {
    try {
        size_t used = 0;
        out = std::stol(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

std::unordered_map<std::string, ScriptRunner::Command>& ScriptRunner::Commands() {
    static std::unordered_map<std::string, Command> commands;
    return commands;
}

void ScriptRunner::RegisterCommand(const std::string& verb, Command command) { Commands()[verb] = std::move(command); }

ScriptRunner ScriptRunner::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path);
}

ScriptRunner ScriptRunner::FromText(const std::string& text, std::string name) {
    ScriptRunner runner;
    runner.name_ = std::move(name);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Line parsed{number, {}};
        for (std::string w; words >> w;) parsed.words.push_back(w);
        if (!parsed.words.empty()) runner.lines_.push_back(std::move(parsed));
    }
    return runner;
}

void ScriptRunner::Fail(const Line& line, const std::string& why) const {
    Debug::LogError(name_ + ":" + std::to_string(line.number) + ": " + why);
}

void ScriptRunner::RunFrame() {
    if (!keyToRelease_.empty()) {
        Input::SetKey(keyToRelease_, false);
        keyToRelease_.clear();
    }
    if (dragFrames_ > 0) {
        Input::SetMouseButton(0, true);
        Input::AddAxis("Mouse X", dragX_);
        Input::AddAxis("Mouse Y", dragY_);
        --dragFrames_;
        return;
    }
    // The button of a finished drag goes up in the frame after its last held frame.
    if (releaseButton_) {
        Input::SetMouseButton(0, false);
        releaseButton_ = false;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    while (next_ < lines_.size() && waitFrames_ == 0 && dragFrames_ == 0) Execute(lines_[next_++]);
}

void ScriptRunner::Execute(const Line& line) {
    const auto& w = line.words;
    const std::string& verb = w[0];
    auto findTarget = [&](const std::string& objectName) -> GameObject* {
        Scene* scene = World::Current().activeScene();
        GameObject* go = scene != nullptr ? scene->FindActive(objectName) : nullptr;
        if (go == nullptr) Fail(line, "no active object named \"" + objectName + "\"");
        return go;
    };

    if (verb == "wait" && w.size() == 2) {
        long n = 0;
        if (!ParseLong(w[1], n) || n < 0) return Fail(line, "wait needs a frame count");
        waitFrames_ = n;
    } else if ((verb == "click" || verb == "hover" || verb == "unhover") && w.size() == 2) {
        GameObject* go = findTarget(w[1]);
        if (go == nullptr) return;
        if (verb == "click") {
            EventSystem::Click(go);
        } else {
            EventSystem::Hover(go, verb == "hover");
        }
    } else if (verb == "key" && w.size() == 2) {
        Input::SetKey(w[1], true);
        keyToRelease_ = w[1];
    } else if (verb == "wheel" && w.size() == 2) {
        float x = 0;
        if (!ParseFloat(w[1], x)) return Fail(line, "wheel needs a number");
        Input::AddAxis("Mouse ScrollWheel", x);
    } else if (verb == "drag" && w.size() == 4) {
        long n = 0;
        if (!ParseFloat(w[1], dragX_) || !ParseFloat(w[2], dragY_) || !ParseLong(w[3], n) || n < 1)
            return Fail(line, "drag needs DX DY and a frame count");
        // This frame is the first of the N held frames.
        Input::SetMouseButton(0, true);
        Input::AddAxis("Mouse X", dragX_);
        Input::AddAxis("Mouse Y", dragY_);
        dragFrames_ = n - 1;
        releaseButton_ = true;
    } else if (verb == "quit" && w.size() == 1) {
        Application::Quit();
    } else if (auto it = Commands().find(verb); it != Commands().end()) {
        try {
            it->second(std::vector<std::string>(w.begin() + 1, w.end()));
        } catch (const std::exception& e) {
            Fail(line, e.what());
        }
    } else {
        Fail(line, "unknown command \"" + verb + "\"");
    }
}

}  // namespace engine
