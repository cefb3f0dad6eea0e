#pragma once

// Everything that game code uses.

#include "engine/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Controls.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Assets.h"
#include "engine/core/Guarantee.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Web.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
