#pragma once

// Puts the shop's panels behind the buttons of the screens that open them: the lobby's top-up entry,
// cash-out button and free bonus, the own profile's money history, the purchase entry of the table and minigame menu, and the slot
// machines' top-up button and money box. Running it
// again changes nothing.
class ZQShopOpeners {
public:
    static void install();
};
