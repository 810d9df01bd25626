// Interfaces a behaviour implements to receive pointer events from the event system.
#pragma once
#include "engine/core/vec.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace engine {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// Sent while the pointer moves after a down, to the object that took the down.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// Sent on up when the pointer is still over the object that took the down.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

// A screen element that only turns the camera or starts a control wherever the finger lands
// (look areas, a floating joystick): a world-space button under it takes the press instead. A
// drag that starts on that button and leaves it comes back to this element.
class PassiveScreenElement {
public:
    virtual ~PassiveScreenElement() = default;
};

// Asked about a press that found no world-space button under it. One that claims the point
// takes the press (down, up and click, as its object's handlers) as though it had been hit:
// a button that has just moved on or hidden can still be tapped where it was seen.
class PressClaimer {
public:
    virtual ~PressClaimer() = default;
    virtual bool ClaimsPress(Vec2 screenPoint) = 0;
};

}  // namespace engine
