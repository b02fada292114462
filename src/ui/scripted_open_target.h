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

    // Whether this control can show the path (absolute and clean): false for no such file or
    // folder, a file given to a folder list, a file the list's pattern does not admit. Changes
    // nothing; the action is reported before it is performed, so this is asked first.
    virtual bool scriptedCanOpen(const QString& path) const = 0;

    // Moves the lists to the path the way the owner would by clicking in them: for a file list,
    // its drive and folder lists go to the path's folder and the path's file is clicked (the same
    // handlers as a mouse click on it, e.g. through ownerinput::clickItem); for a folder list, it
    // moves to the path. Called only after scriptedCanOpen(path) said yes.
    virtual void scriptedOpen(const QString& path) = 0;
};

} // namespace rivod
