#pragma once

#include "util/ZQErrorMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>

// What the utilities ask of the screens above them: how ZQUtils::displayError shows an error's texts
// (the banner). Only the app fills it in, at start-up (ZQAppHooks::install); unset, the text only
// goes to the log.
struct ZQUtilLinks {
    std::function<void(const ZQErrorMessage& message, const nlohmann::json& error)> presentError;

    static ZQUtilLinks& shared();
};
