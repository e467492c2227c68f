#pragma once
// Play-script steps that work the game's turnable and sliding controls the way a player does,
// and expectations that read them back:
//
//   turn PATH DEGREES SECONDS     turn a rotator's target by about DEGREES: the pointer circles
//                                 around the object's screen point (a drag rotator gets the
//                                 straight drag that turns it as far); its clamp and locks apply
//   slide PATH PROGRESS SECONDS   drag a slider's handle to where PROGRESS (0..1) lies on its track
//   expect angle PATH DEGREES [TOLERANCE]      the rotator's shown angle
//   expect progress PATH VALUE [TOLERANCE]     the slider's place along its track
//   expect snap PATH INDEX                     the rotator's or slider's last snap index
//
// It also registers the game's component types and the stand-in level the control fixture
// scenes use ("ControlsPlayLevel": initialises its listed components, answers the canvas test).
#include "tests/harness/PlayScript.h"

namespace game {

void AddControlSteps(harness::PlayScript& script);

}  // namespace game
