#pragma once

#include "platform/Path.h"

#include <functional>
#include <optional>

namespace pebblenix {

/// Asks the user where to save a file.
class SavePanel {
public:
    using LocationChosen = std::function<void(std::optional<Path>)>;

    virtual ~SavePanel() = default;

    /// On the main thread; `chosen` is called there once, with nothing when they cancel. They have agreed to
    /// replace a file that is already there.
    virtual void chooseLocation(const std::string& proposedName, LocationChosen chosen) = 0;
};

class DesktopSavePanel : public SavePanel {
public:
    void chooseLocation(const std::string& proposedName, LocationChosen chosen) override;
};

} // namespace pebblenix
