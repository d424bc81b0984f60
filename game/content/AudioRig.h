#pragma once

namespace Quenhollow {
class AudioManager;
}

namespace Quenhollow::content {

// Builds the scene's sound: an "AudioManager" object whose four child objects "BGM1", "BGM2", "SE1"
// and "SE2" hold its audio sources (at their designer volumes, each feeding its mixer group), the
// mixer with the four exposed volume parameters, and the clips of "Param/AudioInfo".
// Call it from a scene builder; throws when the audio asset or a clip does not load.
AudioManager* BuildAudioRig();

}  // namespace Quenhollow::content
