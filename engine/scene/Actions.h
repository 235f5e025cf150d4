#pragma once

// Every action: one include gives them all.
#include "engine/scene/ActionEase.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/ActionManager.h"
