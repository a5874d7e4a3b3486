// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Nuribit Play Lab
#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace platform {

// What hangs on a screen (the board's extensions, the setup screen's), by name, in the order attached.
template <typename Item> class NamedList {
public:
    // Attaching under a name that is attached already replaces that item.
    void attach(const QString& name, Item item) {
        for (auto& [attachedName, existing] : list_)
            if (attachedName == name) {
                existing = std::move(item);
                return;
            }
        list_.emplace_back(name, std::move(item));
    }
    void detach(const QString& name) {
        std::erase_if(list_, [&](const auto& entry) { return entry.first == name; });
    }
    // A copy, in the order attached: an item may attach or detach others while the list is walked.
    std::vector<Item> items() const {
        std::vector<Item> items;
        items.reserve(list_.size());
        for (const auto& entry : list_)
            items.push_back(entry.second);
        return items;
    }

private:
    std::vector<std::pair<QString, Item>> list_;
};

} // namespace platform
