#pragma once

// Every easing form and their base: one include gives them all.
#include "engine/scene/actions/EaseRateAction.h"
#include "engine/scene/actions/ActionEase.h"
#include "engine/scene/actions/EaseCubicActionIn.h"
#include "engine/scene/actions/EaseCubicActionInOut.h"
#include "engine/scene/actions/EaseCubicActionOut.h"
#include "engine/scene/actions/EaseIn.h"
#include "engine/scene/actions/EaseInOut.h"
#include "engine/scene/actions/EaseOut.h"
