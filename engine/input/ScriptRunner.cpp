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
    std::vector<std::string> errors;
    const auto registered = [](const std::string& verb) { return Commands().count(verb) > 0; };
    runner.commands_ = ScriptParser::Parse(text, runner.name_, registered, errors);
    for (const std::string& error : errors) Debug::LogError(error);
    return runner;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) const {
    Debug::LogError(name_ + ":" + std::to_string(command.line) + ": " + why);
}

void ScriptRunner::RunFrame() {
    for (const std::string& key : keysToRelease_) Input::SetKey(key, false);
    keysToRelease_.clear();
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
    while (next_ < commands_.size() && waitFrames_ == 0 && dragFrames_ == 0) Execute(commands_[next_++]);
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    using Verb = ScriptCommand::Verb;
    switch (command.verb) {
    case Verb::Wait:
        waitFrames_ = command.frames;
        break;
    case Verb::Click:
    case Verb::Hover:
    case Verb::Unhover: {
        Scene* scene = World::Current().activeScene();
        GameObject* go = scene != nullptr ? scene->FindActive(command.name) : nullptr;
        if (go == nullptr) return Fail(command, "no active object named \"" + command.name + "\"");
        if (command.verb == Verb::Click) {
            EventSystem::Click(go);
        } else {
            EventSystem::Hover(go, command.verb == Verb::Hover);
        }
        break;
    }
    case Verb::Key:
        Input::SetKey(command.name, true);
        keysToRelease_.push_back(command.name);
        break;
    case Verb::Wheel:
        Input::AddAxis("Mouse ScrollWheel", command.x);
        break;
    case Verb::Drag:
        // This frame is the first of the N held frames.
        dragX_ = command.x;
        dragY_ = command.y;
        Input::SetMouseButton(0, true);
        Input::AddAxis("Mouse X", dragX_);
        Input::AddAxis("Mouse Y", dragY_);
        dragFrames_ = command.frames - 1;
        releaseButton_ = true;
        break;
    case Verb::Quit:
        Application::Quit();
        break;
    case Verb::Extra: {
        const auto it = Commands().find(command.name);
        if (it == Commands().end()) return Fail(command, "unknown command \"" + command.name + "\"");
        try {
            it->second(command.args);
        } catch (const std::exception& e) {
            Fail(command, e.what());
        }
        break;
    }
    }
}

}  // namespace engine
