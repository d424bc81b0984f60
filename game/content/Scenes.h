#pragma once

// The builders of the game's scenes; Quenhollow::Register lists them by name.
namespace Quenhollow::content {

void BuildTitleScene();
void BuildStageScene();
void BuildClearScene();

}  // namespace Quenhollow::content
