#pragma once

// Hands the screens below the social panels their openers: the table's room chat and the chat bubble
// over its seats. Run at start-up; running it again changes nothing.
class ZQSocialPanelHooks {
public:
    static void install();
};
