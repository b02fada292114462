#pragma once

#include <QString>

namespace rivod {

// A control that a scripted "open" action can move to a path: a file list (with its drive and
// folder lists) or a folder list. The window's own control implements it, so the scripted mode
// needs no code of its own for each window's lists.
class ScriptedOpenTarget
{
public:
    virtual ~ScriptedOpenTarget() = default;

    // Moves the lists to the path the way the owner would by clicking in them: for a file list,
    // its drive and folder lists go to the path's folder and the path's file is clicked; for a
    // folder list, it moves to the path. path is absolute and clean. Returns false when the path
    // is not something this control can show (no such file or folder, a file given to a folder
    // list, a file the list's pattern does not admit); nothing is changed then.
    virtual bool scriptedOpen(const QString& path) = 0;
};

} // namespace rivod
