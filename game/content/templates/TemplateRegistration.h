#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

namespace Quenhollow::content {

// Registers a template builder by its resource path at static initialisation:
//   const TemplateRegistration registration{PickupItemDialog::TemplatePath, &Build};
struct TemplateRegistration {
    TemplateRegistration(const std::string& path, std::function<engine::GameObject*()> build) {
        engine::Resources::RegisterTemplate(path, std::move(build));
    }
};

}  // namespace Quenhollow::content
