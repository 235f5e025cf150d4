#pragma once

class ZQLoginPanel;

// What the login panel's buttons ask of the screen that shows it; each default does nothing.
class ZQLoginPanelDelegate {
public:
    virtual ~ZQLoginPanelDelegate() = default;
    virtual void didPressLogin(ZQLoginPanel* /*panel*/) {}
    virtual void didPressRegister(ZQLoginPanel* /*panel*/) {}
    virtual void didPressCodeLogin(ZQLoginPanel* /*panel*/) {}
};
