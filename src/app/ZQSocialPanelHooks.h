#pragma once

// Hands the screens beside the social panels their openers: the table's room chat, the chat bubble
// over its seats and the friend list of an empty seat; the lobby's settings and inbox; the settings'
// change-password form. Run at start-up; running it again changes nothing.
class ZQSocialPanelHooks {
public:
    static void install();
};
