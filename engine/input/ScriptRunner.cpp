#include "engine/input/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OutsideText.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerPlace.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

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
    buttonEvent_ = false;
    if (dragFrames_ > 0) return HoldDrag();
    if (look_ && HoldLook()) return;
    // The button of a finished drag goes up in the frame after its last held frame.
    if (releaseButton_) {
        ReleaseDrag();
        releaseButton_ = false;
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    while (next_ < commands_.size() && waitFrames_ == 0 && dragFrames_ == 0 && !look_) {
        // One button event a frame, as a mouse has it: a click after a release waits for the next.
        if (buttonEvent_ && commands_[next_].verb == ScriptCommand::Verb::Click) break;
        Execute(commands_[next_++]);
    }
}

void ScriptRunner::StepPointer() const {
    // The pointer moves by the axis values it sends, after the frame it was pressed in.
    if (dragMoves_) Input::SetMousePosition(Input::mousePosition() + Vector2(dragX_, dragY_) / Input::kAxisPerPixel);
}

void ScriptRunner::ReleaseDrag() {
    StepPointer();
    Input::SetMouseButton(0, false);
    buttonEvent_ = true;
}

void ScriptRunner::HoldDrag() {
    StepPointer();
    dragMoves_ = true;
    Input::SetMouseButton(0, true);
    Input::AddAxis("Mouse X", dragX_);
    Input::AddAxis("Mouse Y", dragY_);
    --dragFrames_;
}

void ScriptRunner::Point(const ScriptCommand& command) {
    const bool click = command.verb == ScriptCommand::Verb::Click;
    const std::string what = (click ? "click " : "hover ") + command.name + ": ";
    const PointerPlace place = PointerPlace::Find(command.name);
    if (place.target == nullptr) return Fail(command, "no active object named " + OutsideText::Quote(command.name));
    if (!place.point) return Fail(command, what + command.name + " is not on screen");
    Input::SetMousePosition(*place.point);
    if (click) {
        Input::SetMouseButton(0, true);
        Input::SetMouseButton(0, false);
        buttonEvent_ = true;
    }
    if (!place.Lands()) {
        const std::string landed = place.landed != nullptr ? place.landed->name() : "nothing";
        Fail(command, what + (click ? "the press landed on " : "the pointer landed on ") + landed);
    }
}

void ScriptRunner::StartLook(const ScriptCommand& command) {
    Scene* scene = World::Current().activeScene();
    GameObject* go = scene != nullptr ? scene->FindActive(command.name) : nullptr;
    if (go == nullptr) return Fail(command, "no active object named " + OutsideText::Quote(command.name));
    if (dynamic_cast<RectTransform*>(go->transform()) != nullptr)
        return Fail(command, "look " + command.name + ": an interface element stays in its place; only the view of the scene turns");
    look_ = go;
    lookCommand_ = command;
    lookFrames_ = 0;
    dragMoves_ = false;
    Input::SetMousePosition(LookStart());
    HoldLook();
}

Vector2 ScriptRunner::LookStart() {
    // A player turning the view starts the drag where the press touches nothing: a press on a
    // touchable object would touch it, one on a button would press it.
    const EventSystem& events = EventSystem::Current();
    const Vector2 here = Input::mousePosition();
    if (events.HandlerAt(here) == nullptr) return here;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    constexpr int kSteps = 15;
    for (int row = 0; row < kSteps; ++row) {
        for (int col = 0; col < kSteps; ++col) {
            const Vector2 p(w * (static_cast<float>(col) + 0.5f) / kSteps, h - h * (static_cast<float>(row) + 0.5f) / kSteps);
            if (events.HandlerAt(p) == nullptr) return p;
        }
    }
    return here;
}

bool ScriptRunner::HoldLook() {
    GameObject* go = look_.Get();
    Camera* cam = Camera::main();
    if (go == nullptr || !go->activeInHierarchy()) {
        EndLook(lookCommand_.name + " has left the scene");
        return false;
    }
    if (cam == nullptr) {
        EndLook("there is no camera to turn");
        return false;
    }
    const Quaternion turn = cam->transform()->rotation();
    if (lookFrames_ > 0 && turn == lookLastTurn_) {
        EndLook(lookFrames_ == 1 ? "the view does not turn: a drag is refused here"
                                 : "the view turns no further towards " + lookCommand_.name);
        return false;
    }
    if (lookFrames_ >= kLookMaxFrames) {
        EndLook(lookCommand_.name + " does not come near the centre of the view");
        return false;
    }
    // The object's direction in the camera's own space: +Z ahead, +X right, +Y up.
    const Vector3 d = glm::inverse(turn) * (PointerPlace::CentreOf(*go) - cam->transform()->position());
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    if (std::abs(yaw) <= kLookNearDegrees && std::abs(pitch) <= kLookNearDegrees) {
        EndLook("");
        return false;
    }
    // About two degrees of view per unit of axis (the look's usual sensitivity); each frame's step
    // stays well inside the look's bound on one frame's axis values, so none is dropped.
    constexpr float kDegreesPerUnit = 2.0f, kMaxUnits = 3.0f;
    dragX_ = std::clamp(yaw / kDegreesPerUnit, -kMaxUnits, kMaxUnits);
    dragY_ = std::clamp(pitch / kDegreesPerUnit, -kMaxUnits, kMaxUnits);
    lookLastTurn_ = turn;
    ++lookFrames_;
    dragFrames_ = 1;
    HoldDrag();
    return true;
}

void ScriptRunner::EndLook(const std::string& why) {
    look_.Reset();
    if (lookFrames_ > 0) ReleaseDrag();  // it has dragged: the pointer takes its last step and lets go
    if (!why.empty()) Fail(lookCommand_, "look " + lookCommand_.name + ": " + why);
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    using Verb = ScriptCommand::Verb;
    switch (command.verb) {
    case Verb::Wait:
        waitFrames_ = command.frames;
        break;
    case Verb::Click:
    case Verb::Hover:
        Point(command);
        break;
    case Verb::Unhover:
        Input::SetMousePosition(Vector2(kOffScreen, kOffScreen));
        break;
    case Verb::Look:
        StartLook(command);
        break;
    case Verb::Key:
        Input::SetKey(command.name, true);
        keysToRelease_.push_back(command.name);
        break;
    case Verb::Wheel:
        Input::AddAxis("Mouse ScrollWheel", command.x);
        break;
    case Verb::Drag:
        // This frame is the first of the N held frames; the press lands where the pointer is.
        dragX_ = command.x;
        dragY_ = command.y;
        dragFrames_ = command.frames;
        dragMoves_ = false;
        releaseButton_ = true;
        HoldDrag();
        break;
    case Verb::Quit:
        Application::Quit();
        break;
    case Verb::Extra: {
        const auto it = Commands().find(command.name);
        if (it == Commands().end()) return Fail(command, "unknown command " + OutsideText::Quote(command.name));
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
