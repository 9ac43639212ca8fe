/*
 * Decides by the event's type alone; other types leave the press held.
 */
#include "HeldPress.h"

#include <QEvent>

bool endsHeldPress(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}
