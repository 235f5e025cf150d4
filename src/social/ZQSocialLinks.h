#pragma once

#include "engine/base/Types.h"

#include <functional>

// What the social panels open of the areas beside them: the shop's money history and the sign-in
// screens' change-password form. Only the app fills these in, at start-up (ZQAppHooks::install); an
// entry left empty leaves its button without effect.
struct ZQSocialLinks {
    // The money history at the given size (the own profile's history button).
    std::function<void(const engine::Size& size)> openMoneyHistory;
    // The change-password form (the settings' password row).
    std::function<void()> openChangePassword;

    static ZQSocialLinks& shared();
};
