#pragma once

// Every instant action and their base: one include gives them all.
#include "engine/scene/actions/ActionInstant.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/Hide.h"
#include "engine/scene/actions/Place.h"
#include "engine/scene/actions/RemoveSelf.h"
#include "engine/scene/actions/Show.h"
