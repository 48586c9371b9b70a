#pragma once

#include <QString>

#include <functional>

class StatusProgress;

/// Runs work on a thread of its own while the window's event loop goes on, and returns when
/// the work is done: the window paints, moves and answers the desktop, but takes no input from
/// the user meanwhile, so that nothing changes under the work. After 300 ms progress shows
/// caption and the busy cursor. For the work a user waits for before the next step (opening,
/// sorting or searching a large book); the work must touch nothing the window's thread uses.
void RunBusy(StatusProgress *progress, const QString &caption, const std::function<void()> &work);
