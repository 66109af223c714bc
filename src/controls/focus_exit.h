#pragma once

#include <QFocusEvent>

namespace zumar::controls {

// Leaving a control for another one of the program. Switching to another application or
// opening a pop-up is not leaving it, so no exit checks run then.
inline bool leavesControl(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace zumar::controls
