#pragma once

// What became of an action banner (invitation, friend request); its callback receives exactly one.
enum ZQMessageBannerAction {
    ZQMessageBannerActionPressBtn = 0,
    // Closed or tapped, or replaced by a newer invitation or friend request.
    ZQMessageBannerActionDismiss = 1,
};
