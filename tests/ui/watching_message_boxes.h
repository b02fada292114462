#pragma once

#include "fake_message_boxes.h"

#include <functional>

namespace rivod {

// Message boxes that answer as the fakes do and let a test look at the screen, or act, while
// each one is open.
class WatchingBoxes : public FakeMessageBoxes
{
public:
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        if (whileOpen)
            whileOpen(prompt);
        return FakeMessageBoxes::msgBox(prompt, style, title);
    }
    std::function<void(const QString&)> whileOpen;
};

} // namespace rivod
