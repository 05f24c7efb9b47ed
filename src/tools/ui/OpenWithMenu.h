#pragma once
// The window half of the "Open &With" menu entry: rebuilds a menu action from the Send To and
// plugin lists. A single tool makes the action itself the command; several give it a submenu.
#include <QString>
#include <functional>

class QAction;

namespace duovex {

// handler receives the chosen caption; OpenWithToolName (tools/OpenWithMenu.h) gives the tool.
void BuildOpenWithMenu(QAction* entry, bool withPlugins,
                       const std::function<void(const QString& caption)>& handler);

}  // namespace duovex
