#pragma once

class QEvent;

// Whether, after this event, the release of a held mouse button can no longer reach the widget
// that had the press: a modal window over it, its window no longer active, or the widget hidden.
bool endsHeldPress(const QEvent& event);
