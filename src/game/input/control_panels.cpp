/*
 * Swaps the on-screen control sets as the player changes from one kind of control to another.
 * ControlsPanelManager maps each kind to its panel, closes the active one and opens the next;
 * requests reach it through the switcher it installs in Controls. OnOpen and OnClose form a pair:
 * the first enables sticks and schedules the exit button, the second undoes both.
 * SubPanelsController repeats the swap one level down, by index. LookControlsSwitcher works apart
 * from these and trades the touch pad for an aim pad while its button is held.
 */
#include "game/input/control_panels.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/core/registered.h"
#include "game/hud/menu_panel_manager.h"

namespace Game::UI {

namespace {
template <class T>
void Enable(engine::Ref<T>& ref, bool enabled) {
    // Refs may be empty, so a panel without one of the controls can use the same open and close
    // code.
    if (T* t = ref.TryGet()) t->SetEnabled(enabled);
}
void SetShown(engine::Ref<engine::SceneObject>& ref, bool shown) {
    if (engine::SceneObject* o = ref.TryGet()) o->SetActive(shown);
}
}  // namespace

engine::Animator* ControlPanel::GetPanelAnimator() {
    // Looked up on first use and then kept. While none is found the search repeats on each call
    // and the result is null.
    if (!panelAnimator) panelAnimator = Owner().Get<engine::Animator>();
    return panelAnimator.TryGet();
}

void CharacterControls::Open() {
    // Aiming starts switched off even on open; only the look pad and the move stick come alive
    // here.
    Enable(AimJoystick, false);
    Enable(RotatePad, true);
    Enable(MoveJoystick, true);
}

void CharacterControls::Close() {
    Enable(AimJoystick, false);
    Enable(RotatePad, false);
    Enable(MoveJoystick, false);
}

void CarControlPanel::SetSticks(bool enabled) {
    // Finds the sticks by type on every call, so one added under this panel needs no registration.
    for (Joystick* j : Owner().GetAllInChildren<Joystick>(true)) j->SetEnabled(enabled);
    for (JoyPad* p : Owner().GetAllInChildren<JoyPad>(true)) p->SetEnabled(enabled);
}

void BikeControlPanel::OnOpen() {
    for (auto& j : Joysticks) Enable(j, true);
    Enable(ButtonManager, true);
    // Opening twice must leave one pending call, timed from the latest open.
    if (m_showGetOut) CancelInvoke(m_showGetOut);
    m_showGetOut = Invoke([this] { SetShown(GetOutButton, true); }, GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    for (auto& j : Joysticks) Enable(j, false);
    Enable(ButtonManager, false);
    // Without this, leaving during the get-in animation would let the exit button pop up on a
    // closed panel. With a 2 s animation and a close after 1 s, it would appear a second later.
    if (m_showGetOut) CancelInvoke(m_showGetOut);
    m_showGetOut = 0;
    SetShown(GetOutButton, false);
}

TankControlPanel* TankControlPanel::Instance() { return Registered<TankControlPanel>(); }
void TankControlPanel::OnCreate() { Registered<TankControlPanel>() = this; }
void TankControlPanel::OnDestroy() {
    if (Registered<TankControlPanel>() == this) Registered<TankControlPanel>() = nullptr;
}

// Throws when no panel is registered; Find returns null instead and suits callers that can do
// without one.
MechControlPanel& MechControlPanel::Instance() {
    if (!Registered<MechControlPanel>()) throw std::logic_error("MechControlPanel is not initialized");
    return *Registered<MechControlPanel>();
}
MechControlPanel* MechControlPanel::Find() { return Registered<MechControlPanel>(); }
void MechControlPanel::OnCreate() { Registered<MechControlPanel>() = this; }
void MechControlPanel::OnDestroy() {
    if (Registered<MechControlPanel>() == this) Registered<MechControlPanel>() = nullptr;
}
// OnOpen does not show these buttons, so a mech that can turn this way has to ask for them after
// each open; OnClose hides them again.
void MechControlPanel::EnableToSideRotationButtons() {
    SetShown(RotateLeft, true);
    SetShown(RotateRight, true);
}
void MechControlPanel::OnOpen() {
    Open();
    SetShown(GetOutButton, false);
    Invoke([this] { SetShown(GetOutButton, true); }, GetInAnimationLength);
}
void MechControlPanel::OnClose() {
    Close();
    // Drops all pending calls of this component, among them the delayed exit button from OnOpen.
    CancelInvokes();
    SetShown(GetOutButton, false);
    SetShown(RotateLeft, false);
    SetShown(RotateRight, false);
}

HelicopterControlPanel& HelicopterControlPanel::Instance() {
    if (!Registered<HelicopterControlPanel>()) throw std::logic_error("HelicopterControlPanel is not initialized");
    return *Registered<HelicopterControlPanel>();
}
HelicopterControlPanel* HelicopterControlPanel::Find() { return Registered<HelicopterControlPanel>(); }
void HelicopterControlPanel::OnCreate() { Registered<HelicopterControlPanel>() = this; }
void HelicopterControlPanel::OnDestroy() {
    if (Registered<HelicopterControlPanel>() == this) Registered<HelicopterControlPanel>() = nullptr;
}
void HelicopterControlPanel::SetComponentActiveStatus(bool status) {
    // The aim stick and the exit button go off whatever the status; on open, the exit button
    // returns only through the delayed call.
    Enable(AimJoystick, false);
    SetShown(GetOutButton, false);
    Enable(RotatePad, status);
    Enable(MoveJoystick, status);
}
void HelicopterControlPanel::OnOpen() {
    SetComponentActiveStatus(true);
    if (showGetOut) CancelInvoke(showGetOut);
    showGetOut = Invoke(
        [this] {
            // The call has run, so the handle is cleared and a later open or close has nothing to
            // cancel.
            showGetOut = 0;
            SetShown(GetOutButton, true);
        },
        GetInAnimationLength);
}
void HelicopterControlPanel::OnClose() {
    if (showGetOut) CancelInvoke(showGetOut);
    showGetOut = 0;
    SetComponentActiveStatus(false);
}

void SubPanelsController::OnOpen(int index) {
    // Asking for the sub-panel already in use changes nothing. With three panels, -1 and 3 are
    // refused, so the new index is valid from here on.
    if (index == currentPanelIndex || index < 0 || index >= static_cast<int>(ControlPanels.size())) return;
    if (engine::SceneObject* current = ControlPanels[static_cast<size_t>(currentPanelIndex)].TryGet()) {
        current->SetActive(false);
        if (auto* panel = current->Get<ControlPanel>()) panel->OnClose();
    }
    if (engine::SceneObject* next = ControlPanels[static_cast<size_t>(index)].TryGet()) {
        next->SetActive(true);
        if (auto* panel = next->Get<ControlPanel>()) panel->OnOpen();
    }
    // Stored even when the slot holds no object, so the next switch starts from the slot last
    // asked for.
    currentPanelIndex = index;
}

// ------------------------------------------------------------------ the manager

ControlsPanelManager* ControlsPanelManager::Instance() {
    // A reference to the registered pointer, so a successful search below is remembered and later
    // calls skip it. This also lets callers find the manager before its OnCreate has run.
    auto*& registered = Registered<ControlsPanelManager>();
    if (!registered)
        if (auto* e = engine::Engine::TryCurrent())
            for (engine::Scene* s : e->LoadedScenes())
                if (engine::SceneObject* o = s->Find("UI/Canvas/Game/Controls"))
                    if ((registered = o->Get<ControlsPanelManager>())) break;
    return registered;
}

void ControlsPanelManager::BuildTable() {
    panels.clear();
    for (ControlPanel* p : Owner().GetAllInChildren<ControlPanel>(true)) {
        // Sub-panels are opened by index through their SubPanelsController, so they stay out of
        // the table of kinds.
        if (dynamic_cast<SubPanel*>(p)) continue;
        if (panels.count(p->ControlsType))
            engine::Log::Error("two control sets of one kind under '{}'", Owner().Path());
        // On a duplicate kind the error is logged and the panel found last takes the entry.
        panels[p->ControlsType] = *p;
    }
}

MenuPanelManager* ControlsPanelManager::PanelManager() { return Owner().Get<MenuPanelManager>(); }

void ControlsPanelManager::OnCreate() {
    Registered<ControlsPanelManager>() = this;
    BuildTable();
    if (MenuPanelManager* m = PanelManager()) {
        // The set reached through the first-open panels becomes the active one. GetControlPanel
        // throws if there is none, so a menu manager on this object must lead to a control panel.
        activePanel = GetControlPanel(*m);
        activePanel->OnOpen();
    }
    // Captures nothing and asks Instance() on each call, so no pointer to a destroyed manager is
    // kept. A negative sub means the panel alone, with no sub-panel chosen.
    Controls::SetPanelSwitcher([](Game::ControlsType type, int sub) {
        if (ControlsPanelManager* m = Instance()) {
            if (sub < 0)
                m->SwitchPanel(type);
            else
                m->SwitchSubPanel(type, sub);
        }
    });
}

void ControlsPanelManager::OnDestroy() {
    // Only the registered manager removes the switcher; an older one destroyed late must not cut
    // off its successor.
    if (Registered<ControlsPanelManager>() == this) {
        Registered<ControlsPanelManager>() = nullptr;
        Controls::SetPanelSwitcher(nullptr);
    }
}

void ControlsPanelManager::SwitchPanel(Game::ControlsType type) {
    auto it = panels.find(type);
    // An unknown kind, a panel that is gone or the one already active leaves the current controls
    // as they are.
    if (it == panels.end() || !it->second || it->second == activePanel) return;
    // Closing comes first: if both sets refer to the same stick, the reverse order would leave it
    // disabled.
    if (ControlPanel* old = activePanel.TryGet()) old->OnClose();
    ControlPanel& next = *it->second;
    if (MenuPanelManager* m = PanelManager())
        m->OpenPanel(next.GetPanelAnimator());
    else
        next.Owner().SetActive(true);
    next.OnOpen();
    activePanel = next;
}

void ControlsPanelManager::SwitchSubPanel(Game::ControlsType type, int index) {
    // Returns early when this kind is already active, and the sub-panel below is still switched.
    SwitchPanel(type);
    if (auto* sub = dynamic_cast<SubPanelsController*>(activePanel.TryGet())) sub->OnOpen(index);
}

engine::SceneObject* ControlsPanelManager::GetControlPanel(Game::ControlsType type) {
    // Rebuilt on each call, so panels added or removed since creation are taken into account, at
    // the cost of a walk through the children. SwitchPanel uses the table as it stands.
    BuildTable();
    auto it = panels.find(type);
    return it != panels.end() && it->second ? &it->second->Owner() : nullptr;
}

ControlPanel& ControlsPanelManager::GetControlPanel(MenuPanelManager& manager) {
    // Follows FirstOpen downwards: if the first panel holds another MenuPanelManager instead of a
    // ControlPanel, the search goes on from that one's first panel. It ends at the first
    // ControlPanel or where the chain breaks off.
    MenuPanelManager* current = &manager;
    while (current) {
        engine::Animator* first = current->FirstOpen.TryGet();
        if (!first) break;
        if (auto* panel = first->Owner().Get<ControlPanel>()) return *panel;
        current = first->Owner().Get<MenuPanelManager>();
    }
    engine::Log::Error("check '{}': no control panel down its first-open panels", manager.Owner().Path());
    throw std::invalid_argument("Can't find ControlPanel component or MenuPanelManager");
}

// ------------------------------------------------------------------ look and aim

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad && Owner().Parent())
        if (auto* found = Owner().Parent()->GetInChildren<Game::UI::TouchPad>(true)) TouchPad = *found;
    if (!JoyPad) JoyPad = Owner().Get<Game::UI::JoyPad>();
    m_handler = Owner().Get<engine::input::ButtonHandler>();
    // All three checks run before the component is disabled, so the log names everything that is
    // missing at once.
    bool ok = true;
    if (!TouchPad) engine::Log::Error("Can't find TouchPad"), ok = false;
    if (!JoyPad) engine::Log::Error("Can't find JoyPad"), ok = false;
    if (!m_handler) engine::Log::Error("Can't find ButtonHandler"), ok = false;
    if (!ok) SetEnabled(false);
}

void LookControlsSwitcher::OnStart() {
    if (JoyPad) JoyPad->StartStep();
}

void LookControlsSwitcher::OnEnable() {
    if (JoyPad) JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnPointerDown(engine::ui::PointerEventData& e) {
    if (!TouchPad || !JoyPad || !m_handler) return;
    TouchPad->SetEnabled(false);  // frees the look axes for the aim pad
    JoyPad->SetEnabled(true);
    // Passes the same press on, so the aim pad can follow the finger that pressed the button
    // without a second touch.
    JoyPad->OnPointerDown(e);
    for (const auto& name : InputButtons) m_handler->SetDownState(name);
    m_held = true;
}

void LookControlsSwitcher::OnPointerUp(engine::ui::PointerEventData& e) {
    if (!TouchPad || !JoyPad) return;
    // The pad gets the end of the touch while it is still enabled; Release switches it off
    // afterwards.
    JoyPad->OnPointerUp(e);
    Release();
}

void LookControlsSwitcher::Release() {
    // The reverse of the press: the aim pad goes off before the touch pad comes back, so the two
    // do not compete for the look axes.
    if (JoyPad) JoyPad->SetEnabled(false);
    if (TouchPad) TouchPad->SetEnabled(true);
    // Sends button-up only for a press that sent button-down. A pointer-up that arrives after
    // OnDisable has released the press therefore sends no second one.
    if (m_held && m_handler)
        for (const auto& name : InputButtons) m_handler->SetUpState(name);
    m_held = false;
}

void LookControlsSwitcher::OnDisable() {
    // Disabling in the middle of a press ends it here; otherwise the input buttons would stay down
    // and the touch pad off.
    if (m_held) Release();
}

}  // namespace Game::UI
