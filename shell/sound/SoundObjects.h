#pragma once

namespace eng {
class GameObject;
}

// The app's audio objects under `parent` (the app-wide object): "BackgroundMusic" with the
// looping music source, its child "SoundManager" with the effects source, and "WinningSound"
// with the jingle source. The music starts as the "SOUND" setting says.
void AddSoundObjects(eng::GameObject& parent);
