/*
 * Small level behaviours that share no state and act on their own object or on objects held in
 * their fields. Some act once at creation or start, two start a routine that waits in game time
 * before acting, and one follows trigger contacts. The describe functions give each field the name
 * under which it is published.
 */
#include "shell/flow/level_utilities.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/description.h"

namespace holdout {
namespace {

constexpr int maskQueue = 3002;         ///< Just after the see-through things.
constexpr double interfaceDelay = 0.3;  ///< Seconds of game time.

}  // namespace

Routine Destroy_Timer::Destroy_Object() {
    co_await gameSeconds(Timer_Destroy_Delay);
    object().destroy();
}

void Destroy_Timer::describe(Description<Destroy_Timer>& description) {
    description.field("Timer_Destroy_Delay", &Destroy_Timer::Timer_Destroy_Delay);
}

void DisableOnGame::onCreate() {
    // The object must carry a MeshRenderer itself, as the result is used on the next line. Only
    // the renderer is switched off; the object stays active.
    m_render = object().get<MeshRenderer>();
    m_render->setEnabled(false);
}

void DisableOnGame::describe(Description<DisableOnGame>& description) {
    description.readOnly("m_render", &DisableOnGame::m_render);
}

void _MskObject::onStart() {
    // Each listed object needs its own MeshRenderer; an empty list changes nothing.
    for (const Ref<Object>& masked : maskObj)
        masked->get<MeshRenderer>()->ownMaterial().renderQueue = maskQueue;
}

void _MskObject::describe(Description<_MskObject>& description) {
    description.field("maskObj", &_MskObject::maskObj);
}

void Trigger_Zombie::onTriggerEnter(Object& other) {
    // Other things that cross the volume, such as zombies, leave the spawner as it is.
    if (other.hasTag("Player")) Spawner_Zombie->setActive(true);
}

void Trigger_Zombie::onTriggerExit(Object& other) {
    if (other.hasTag("Player")) Spawner_Zombie->setActive(false);
}

void Trigger_Zombie::describe(Description<Trigger_Zombie>& description) {
    description.field("Spawner_Zombie", &Trigger_Zombie::Spawner_Zombie);
}

Routine UserInterface_Wait_Start::_startCamera() {
    co_await gameSeconds(interfaceDelay);
    User_Interface->setActive(true);
}

void UserInterface_Wait_Start::describe(Description<UserInterface_Wait_Start>& description) {
    description.field("User_Interface", &UserInterface_Wait_Start::User_Interface);
}

}  // namespace holdout
